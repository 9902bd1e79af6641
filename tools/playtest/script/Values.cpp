/*
 * Finds the value that a dotted name stands for and gives it as text. valueOf decides which form
 * the name has, the helpers narrow the candidates down to a single object or component, and partOf
 * picks a piece of the result if the name goes on. Doubt about which one is meant is a failure,
 * not a silent choice.
 */
#include "playtest/script/Values.h"

#include <algorithm>
#include <map>

#include "engine/data/ComponentType.h"
#include "engine/data/Description.h"
#include "engine/data/Values.h"
#include "playtest/Failure.h"
#include "playtest/play/Objects.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

using engine::SceneObject;
using Names = std::span<const std::string>;

// Serves both as the list of pose names for isProperty and as the table of getters for propertyOf,
// so a name that passes the first is found by the second.
const std::map<std::string, engine::Vec3 (engine::Transform::*)() const> kPoses{
    {"position", &SceneObject::position}, {"localPosition", &SceneObject::localPosition},
    {"euler", &SceneObject::euler},       {"localEuler", &SceneObject::localEuler},
    {"scale", &SceneObject::scale},       {"localScale", &SceneObject::localScale},
};

bool isProperty(const std::string& name) {
    return name == "active" || name == "parent" || kPoses.contains(name);
}

// Expects at least one object. Inactive ones are dropped only if an active one remains: of two
// doors with one active, that one is taken; with both inactive, the name is ambiguous; a single
// inactive door is still found.
const SceneObject& onlyOne(const std::string& name, Objects objects, bool preferActive) {
    if (preferActive && std::ranges::any_of(objects, &SceneObject::isActive)) {
        std::erase_if(objects, [](const SceneObject* object) { return !object->isActive(); });
    }
    if (objects.size() > 1) failAsAmbiguous(name, objects);
    return *objects.front();
}

std::string propertyOf(const engine::World& world, const std::string& name, const std::string& property) {
    // When the question is whether an object is active, preferring active ones would hide the
    // inactive namesake, so several of that name are ambiguous here.
    const SceneObject& object = onlyOne(name, objectsCalled(world, name), property != "active");
    if (property == "active") return engine::show(object.isActive());
    if (property == "parent") return object.parent() ? object.parent()->name() : "";
    return engine::show((object.*kPoses.at(property))());
}

const engine::Component& onlyActive(const engine::World& world, const std::string& type) {
    const auto components = activeComponents(world, type);
    if (components.empty()) fail("no {} is active", type);
    if (components.size() > 1) {
        fail("{} of {} are active; say which, as in {}.{}", components.size(), type,
             components.front()->object().name(), type);
    }
    return *components.front();
}

const engine::Component& componentOf(const engine::World& world, const std::string& name,
                                     const std::string& type) {
    Objects objects = objectsCalled(world, name);
    // Objects without the component go first, so a namesake that lacks it causes no ambiguity.
    std::erase_if(objects, [&](const SceneObject* object) { return !componentOn(*object, type); });
    if (objects.empty()) fail("'{}' has no {}", name, type);
    return *componentOn(onlyOne(name, objects, true), type);
}

std::string partOf(const std::string& value, Names rest) {
    if (rest.empty()) return value;
    const std::string& name = rest.front();
    const auto parts = split(value, ',');
    // Letters count from 'x', so x, y and z give 0, 1 and 2, and numbers count from 0 as well:
    // both "y" and "1" pick "5" out of "1,5,9". A 'w' gives -1 and is refused, as is a longer
    // word.
    const float index = toNumber(name).value_or(name.size() == 1 ? name[0] - 'x' : -1);
    if (rest.size() > 1 || index < 0 || index >= static_cast<float>(parts.size())) {
        fail("'{}' has no part '{}'", value, rest.back());
    }
    return parts[static_cast<std::size_t>(index)];
}

}  // namespace

std::string valueOf(const engine::World& world, const std::string& name) {
    const std::vector<std::string> all = split(name, '.');
    const Names names(all);
    if (names.size() < 2) fail("expected a value such as Component.field, not '{}'", name);

    // An object may bear the name of a class, and so may a field.
    const auto* type = engine::ComponentType::named(names[0]);
    // A class with such a field wins over an object of the same name. If Bell is both,
    // `Bell.rings` reads the component's field, while `Bell.position.x` falls through to the
    // object, unless the class has a field called position.
    if (type && (type->description().field(names[1]) || names[1] == "enabled")) {
        return partOf(fieldOf(onlyActive(world, names[0]), names[1]), names.subspan(2));
    }
    if (isProperty(names[1])) return partOf(propertyOf(world, names[0], names[1]), names.subspan(2));
    // When the first name is also a class, the second must be a class too; otherwise the message
    // about a missing field fits better.
    if (names.size() > 2 && (!type || engine::ComponentType::named(names[1]))) {
        return partOf(fieldOf(componentOf(world, names[0], names[1]), names[2]), names.subspan(3));
    }
    if (type) fail("{} has no field '{}' that can be watched", names[0], names[1]);
    fail("'{}' is no component class, and '{}' is no property of an object", names[0], names[1]);
}

}  // namespace playtest

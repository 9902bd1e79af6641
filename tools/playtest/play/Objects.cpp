/*
 * Turns the text that a script gives into scene objects, components and field values.
 * objectsCalled walks the tree from the world's top-level objects and compares names or whole
 * paths, while typeNamed looks up the component class for activeComponents and componentOn.
 * fieldOf then reads one value through the description of its class. A name that fits nothing, be
 * it of an object, a class or a field, ends in a Failure.
 */
#include "playtest/play/Objects.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/data/ComponentType.h"
#include "engine/data/Description.h"
#include "engine/data/Values.h"
#include "playtest/Failure.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

using engine::SceneObject;

constexpr std::size_t kMostListed = 6;

/// `visit` tells whether to go on below the object.
template <class Visit>
void walk(std::span<const std::unique_ptr<SceneObject>> objects, const Visit& visit) {
    for (const auto& object : objects) {
        if (visit(*object)) walk(object->children(), visit);
    }
}

// The last name must be the object's own, and the others must turn up among its ancestors in
// order, with gaps allowed. So `a/c` fits the object `x/a/b/c`: b is passed over and a is matched.
bool fits(const SceneObject& object, const std::vector<std::string>& names) {
    if (object.name() != names.back()) return false;
    auto wanted = names.rbegin() + 1;
    for (const SceneObject* above = object.parent(); above && wanted != names.rend();
         above = above->parent()) {
        if (above->name() == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

// The last name is compared first, which spares building the path of each object in a walk.
bool hasPath(const SceneObject& object, std::string_view path) {
    return path.ends_with(object.name().empty() ? ")" : std::string_view(object.name())) &&
           object.path() == path;
}

std::string lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

[[noreturn]] void failAsUnknown(const engine::World& world, std::string_view path, const std::string& name) {
    // A similar name must contain the first two thirds of this one, but at least four letters.
    // `DoorHandle` has 10 letters, and 10 * 2 / 3 = 6 leaves `doorha`, which also finds
    // `DoorHatch`.
    const std::string stem = lowered(name.substr(0, std::max<std::size_t>(4, name.size() * 2 / 3)));
    std::set<std::string> similar;
    walk(world.topLevel(), [&](const SceneObject& object) {
        const bool alike = lowered(object.name()).find(stem) != std::string::npos;
        if (alike && similar.size() < kMostListed) similar.insert(object.path());
        return object.isActive();
    });
    if (similar.empty()) fail("there is no object '{}'", path);
    fail("there is no object '{}'; similar are {}", path, fmt::join(similar, ", "));
}

const engine::ComponentType& typeNamed(std::string_view name) {
    const auto* type = engine::ComponentType::named(name);
    if (!type) fail("there is no component class '{}'", name);
    return *type;
}

}  // namespace

Objects objectsCalled(const engine::World& world, std::string_view path) {
    const std::vector<std::string> names = split(path, '/');
    // The first round skips inactive top-level objects with all below them, and only an empty
    // result brings the second.
    for (const bool everywhere : {false, true}) {
        Objects found;
        walk(world.topLevel(), [&](SceneObject& object) {
            if (!everywhere && !object.parent() && !object.isActive()) return false;
            if (path.starts_with('/') ? hasPath(object, path) : fits(object, names)) found.push_back(&object);
            return true;
        });
        if (!found.empty()) return found;
    }
    failAsUnknown(world, path, names.back());
}

void failAsAmbiguous(std::string_view name, const Objects& objects) {
    std::vector<std::string> paths;
    for (const SceneObject* object : objects) {
        if (paths.size() < kMostListed) paths.push_back(object->path());
    }
    fail("'{}' fits {} objects ({}); say which, as in ancestor/name", name, objects.size(),
         fmt::join(paths, ", "));
}

std::vector<engine::Component*> activeComponents(const engine::World& world, std::string_view type) {
    const auto live = world.live(*typeNamed(type).type);
    std::vector<engine::Component*> found(live.begin(), live.end());
    if (!found.empty()) return found;
    // No live component was found, so disabled ones count too, but nothing below an inactive
    // object is looked at.
    walk(world.topLevel(), [&](const SceneObject& object) {
        if (!object.isActive()) return false;
        if (auto* disabled = componentOn(object, type)) found.push_back(disabled);
        return true;
    });
    return found;
}

engine::Component* componentOn(const SceneObject& object, std::string_view type) {
    const std::type_info& wanted = *typeNamed(type).type;
    for (const auto& component : object.components()) {
        const engine::Component& candidate = *component;
        // The types must be equal, so a component of a derived class does not count.
        if (typeid(candidate) == wanted) return component.get();
    }
    return nullptr;
}

std::string fieldOf(const engine::Component& component, std::string_view field) {
    if (field == "enabled") return engine::show(component.enabled());
    const engine::ComponentType& type = *engine::ComponentType::of(component);
    const auto* described = type.description().field(field);
    if (!described || !described->show) fail("{} has no field '{}' that can be watched", type.name, field);
    // The cast to void gives the address of the whole object, whatever base class the reference
    // names, and `show` reads from there.
    return described->show(dynamic_cast<const void*>(&component));
}

}  // namespace playtest

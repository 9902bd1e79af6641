/*
 * Holds a class's fields, methods and checks by name and applies a map from scene data to an
 * object through untyped pointers. Names are found by linear search, and of two methods with one
 * name the first wins.
 */
#include "engine/data/Description.h"

#include <algorithm>

#include "engine/data/Node.h"

namespace engine {

Description::Description() = default;
Description::Description(Description&&) noexcept = default;
Description::~Description() = default;

// What the first field has is kept: a second one with the same name fills in a missing reader or
// text form, and can make the field required but not optional again.
void Description::add(Field field) {
    const auto known = std::ranges::find(fields_, field.name, &Field::name);
    if (known == fields_.end()) {
        fields_.push_back(std::move(field));
        return;
    }
    if (!known->read) known->read = std::move(field.read);
    if (!known->show) known->show = std::move(field.show);
    known->required |= field.required;
}

void Description::add(Method method) { methods_.push_back(std::move(method)); }

void Description::addCheck(Check check) { checks_.push_back(std::move(check)); }

// Makes the name acceptable both as a key and as a method without effect. A reader or method added
// earlier under that name stays in force.
void Description::ignore(std::string_view name) {
    add(Field{name, [](void*, const Node&, Reading&) {}});
    add(Method{name, Argument::Kind::None, [](void*, const Argument&) {}});
}

const Description::Field* Description::field(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

const Description::Method* Description::method(std::string_view name) const {
    const auto found = std::ranges::find(methods_, name, &Method::name);
    return found == methods_.end() ? nullptr : &*found;
}

// Fields are set in the order of the map, so an error midway leaves the earlier ones changed.
void Description::read(const Node& map, Reading& reading, void* self) const {
    for (const auto& [key, value] : map.entries()) {
        const Field* known = field(key.text());
        if (!known || !known->read)
            key.fail("unknown field '" + key.text() + "'; known are " + settableNames());
        known->read(self, value, reading);
    }
    for (const Field& wanted : fields_) {
        // Called just for its failure when the key is missing. A key with an empty value passes.
        if (wanted.required) map.at(wanted.name);
    }
    // Run last, so that a check sees the object with all its written fields set.
    for (const Check& check : checks_) check(self, map);
}

std::string Description::settableNames() const {
    std::string names;
    for (const Field& known : fields_) {
        if (known.read) names.append(names.empty() ? "" : ", ").append(known.name);
    }
    return names.empty() ? "none" : names;
}

}  // namespace engine

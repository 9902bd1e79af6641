#pragma once

#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace shell {

/// The component of that class on the active object of that name; null without such an object.
template <class T>
T* findNamed(const engine::World& world, std::string_view name) {
    const auto object = world.find(name);
    return object ? &object->get<T>() : nullptr;
}

/// The same, where its absence is a Fault.
template <class T>
T& getNamed(const engine::World& world, std::string_view name) {
    T* component = findNamed<T>(world, name);
    if (!component) throw engine::Fault("there is no active object named '" + std::string(name) + "'");
    return *component;
}

/// The root of the room in play; empty before the first and after the last.
inline engine::Ref<engine::SceneObject> activeRoom(const engine::World& world) {
    const auto rooms = world.tagged("Level");
    return rooms.empty() ? nullptr : rooms.back();
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace shell

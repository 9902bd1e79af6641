#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

// Finding objects and reading components by the names that a script gives.
namespace playtest {

using Objects = std::vector<engine::SceneObject*>;

/// All that `name`, `ancestor/name` or `/the/whole/path` may mean, active or not. Rooms that are not in
/// play count only when nothing else fits. To find none is a Failure that suggests similar names.
Objects objectsCalled(const engine::World& world, std::string_view path);
[[noreturn]] void failAsAmbiguous(std::string_view name, const Objects& objects);

/// The components of the class that scene data calls `type`, on active objects.
std::vector<engine::Component*> activeComponents(const engine::World& world, std::string_view type);
engine::Component* componentOn(const engine::SceneObject& object, std::string_view type);
/// The text form of a field that the component's schema lets tests watch, or of `enabled`.
std::string fieldOf(const engine::Component& component, std::string_view field);

}  // namespace playtest

#pragma once

#include <string>

#include "engine/scene/World.h"

namespace playtest {

/// The text form of `Component.field`, `Object.Component.field` or `Object.property`. A last `.x`, `.y`,
/// `.z` or `.2` picks one part of a vector or a list.
std::string valueOf(const engine::World& world, const std::string& name);

}  // namespace playtest

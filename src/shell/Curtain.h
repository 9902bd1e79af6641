#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"

// The full-screen image "Loading" covers every change of room and scene.
namespace shell {

/// Its absence is a Fault.
engine::Image& curtain(const engine::World& world);

/// What the curtain shows as a cover begins: its own colour while it is up, for a level may have ended
/// behind a curtain of another colour that must not lift on the way to black; else clear black.
engine::Color coverFrom(const engine::World& world);

/// Takes the curtain from `from` to opaque black as `progress` goes to 1.
void darkenFrom(const engine::World& world, engine::Color from, float progress);

/// Colours the graphic of that name, if there is one, with `alpha` held within 0 to 1.
void tint(const engine::World& world, std::string_view name, engine::Color color, float alpha);

/// Whether the curtain may lift, `waited` seconds after a room came in behind it: once the host has
/// readied the room, or after the longest wait, as a first run compiles all the shaders.
bool mayLift(const engine::World& world, float waited);

/// Narrows the view from `wide` degrees to 20 as `progress` goes to 1: a step through the door.
void narrowView(const engine::World& world, float wide, float progress);

}  // namespace shell

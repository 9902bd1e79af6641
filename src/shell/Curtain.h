#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"

// The full-screen image "Loading" covers every change of room and scene.
namespace shell {

/// Its absence is a Fault.
engine::Image& curtain(const engine::World& world);

/// Colours the graphic of that name, if there is one, with `alpha` held within 0 to 1.
void tint(const engine::World& world, std::string_view name, engine::Color color, float alpha);

/// Narrows the view from `wide` degrees to 20 as `progress` goes to 1: a step through the door.
void narrowView(const engine::World& world, float wide, float progress);

}  // namespace shell

#pragma once

#include "engine/math/Screen.h"
#include "engine/scene/Component.h"

namespace shell {

inline constexpr float kWidth = engine::kScreenWidth;
inline constexpr float kHeight = engine::kScreenHeight;

// Where a panel stands when it is shown, and where it waits.
inline constexpr engine::Axes kIn{.y = kHeight / 2};
inline constexpr engine::Axes kOut{.y = kHeight * 2};

inline constexpr float kSlideSeconds = 0.5f;

/// The motion that every panel shares, as the start of a tween: `Slide(*this, *panel, kIn).then(...)`.
struct Slide : engine::Tween {
    Slide(engine::Component& owner, engine::SceneObject& panel, engine::Axes to,
          float seconds = kSlideSeconds)
        : Tween(owner, panel) {
        moveTo(to).time(seconds).ease("linear");
    }
};

}  // namespace shell

#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace puzzles {

/// The two strokes of a key: in, and back out.
struct PressTween {
    enum class Property { WorldPosition, LocalPosition, Scale };

    Property property;
    engine::Axes pressed;
    engine::Axes rest;
    float time;  ///< Of each stroke.
    std::string_view ease = "linear";

    /// Both strokes. A second press during the first stroke starts nothing new.
    void press(engine::Component& owner, engine::SceneObject& key) const;

    /// One stroke, for a component that has more to do when it ends.
    void stroke(engine::Component& owner, engine::SceneObject& key, engine::Axes to,
                std::function<void()> then = {}) const;
};

}  // namespace puzzles

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Ease.h"

namespace engine {

/// What a tween does. Two tweens are identical when this is equal.
struct TweenMotion {
    enum class Kind { MoveTo, RotateTo, RotateBy, ScaleTo };

    Ref<SceneObject> target;
    Kind kind = Kind::MoveTo;
    Axes values;
    std::vector<Vec3> path;  ///< For a move, the way to its last point.
    bool local = false;
    bool loop = false;
    Steps duration = 60;
    Steps delay = 0;
    Ease ease = defaultEase();
    std::string completionIdentity;

    bool operator==(const TweenMotion&) const = default;
};

struct TweenPlan {
    TweenMotion motion;
    Ref<Component> owner;
    std::function<void()> completion;
};

}  // namespace engine

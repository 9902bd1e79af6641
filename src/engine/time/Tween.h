#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Callback.h"

namespace engine {

class Component;
class SceneObject;
struct TweenPlan;

/// The coordinates that a tween names; it leaves the others alone.
struct Axes {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;

    static Axes all(Vec3 value) { return {value.x, value.y, value.z}; }
    bool operator==(const Axes&) const = default;
};

/// Describes one motion, which starts when the statement ends:
///
///     tween(*Door).rotateBy({.y = -0.25f}).time(1).delay(2.5f).ease("linear").then(&Room::Done);
///
/// Unless told otherwise it takes 1 s, at once, in world space, with the ease "easeOutExpo".
class Tween {
public:
    Tween(Component& owner, SceneObject& target);
    Tween(const Tween&) = delete;
    ~Tween();

    Tween& moveTo(Axes position);
    /// Euler angles, each the shorter way round.
    Tween& rotateTo(Axes degrees);
    /// Fractions of a full turn about the object's own axes.
    Tween& rotateBy(Axes turns);
    Tween& scaleTo(Axes scale);
    /// Through the points of the active WayPath of that name.
    Tween& moveAlong(std::string_view path);

    /// Positions and angles are relative to the parent.
    Tween& local();
    Tween& time(float seconds);
    Tween& delay(float seconds);
    /// An unknown name means the default ease.
    Tween& ease(std::string_view name);
    /// Starts over for ever.
    Tween& loop();

    /// What the component that began the tween does when it ends: a method of its own, or a lambda.
    template <class Action, class... Arguments>
    Tween& then(Action action, Arguments... arguments) {
        return finishWith(bindCallback(owner_, action, arguments...));
    }

private:
    Tween& finishWith(Callback completion);

    Component& owner_;
    std::unique_ptr<TweenPlan> plan_;
    int exceptions_;  ///< A statement that a Fault cuts short starts nothing.
};

}  // namespace engine

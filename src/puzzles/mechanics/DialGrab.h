#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/World.h"

namespace puzzles {

enum class Aim { Nothing, Elsewhere, OnHitArea };

/// Casts the primary pointer's ray. Where it first meets the collider named `hitArea`, `dummy` is turned
/// to look at that point.
Aim aimDummy(const engine::World& world, engine::SceneObject& dummy, std::string_view hitArea);

/// The turn from `last` to `now` degrees, the short way round, by which a dial's count follows its disc
/// across the seam where angles wrap. A half turn goes the way that `now` lies from `last`.
float turnSince(float last, float now);

/// What a dial that follows the pointer round its centre keeps of a grab: where the pointer and the disc
/// stood when it began, so that the disc keeps its angle to the pointer.
class DialGrab {
public:
    enum class Keep { Exact, WholeDegrees };

    explicit DialGrab(Keep keep = Keep::Exact) : keep_(keep) {}

    /// The angle at which the pointer wants the disc. Empty on the first frame of a grab, which notes the
    /// two.
    std::optional<float> follow(float pointerAngle, float discAngle);
    void letGo() { held_ = false; }
    bool held() const { return held_; }

private:
    Keep keep_;
    bool held_ = false;
    float pointerStart_ = 0;
    float discStart_ = 0;
};

}  // namespace puzzles

#pragma once

#include <optional>
#include <string>

#include "playtest/play/Objects.h"

namespace playtest {

using engine::Vec2;

/// A rectangle in logical pixels.
struct Area {
    Vec2 low;
    Vec2 high;

    Vec2 center() const { return (low + high) * 0.5f; }
};

/// Anything more than a shape and its collider may do something with a press.
bool answersPresses(const engine::SceneObject& object);

Vec2 clampToScreen(Vec2 pixel, float margin = 1);
std::string showPixel(Vec2 pixel);

/// What a player can see and reach at this instant. An object with no collider or hit-taking graphic of its
/// own stands for those below it.
class Sight {
public:
    explicit Sight(const engine::World& world) : world_(world) {}

    /// Every object with a live collider that presses can meet, or a live graphic that takes hits.
    Objects targets() const;
    bool isUi(const engine::SceneObject& object) const;

    /// Where its origin is seen; none when that lies behind the camera.
    std::optional<Vec2> originOf(const engine::SceneObject& object) const;
    /// What it may cover; none when nothing of it is live, or all lies behind the camera.
    std::optional<Area> areaOf(const engine::SceneObject& object) const;

    /// A pixel where it is the first thing hit, as near to its middle as may be.
    std::optional<Vec2> touchPixel(const engine::SceneObject& object) const;
    /// The same, but well away from `center`, as a hand takes a wheel by its rim.
    std::optional<Vec2> rimPixel(const engine::SceneObject& object, Vec2 center) const;
    std::string whyUntouchable(const engine::SceneObject& object) const;

    /// A pixel near the middle of the screen where a press lands on nothing that answers it.
    std::optional<Vec2> idlePixel() const;

private:
    bool hits(const engine::SceneObject& object, bool ui, Vec2 pixel) const;
    /// The pixels of a grid over it at which it is hit, from the middle outwards.
    std::vector<Vec2> hitPixels(const engine::SceneObject& object, std::size_t most) const;

    const engine::World& world_;
};

}  // namespace playtest

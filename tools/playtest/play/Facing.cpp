/*
 * Brings a target within reach by dragging the view and looking again after each drag. face waits
 * until the target is live, then hands over to a Search, which sweeps sideways at one height and,
 * if that fails, tilts the view a row at a time and sweeps again. Each drag goes through turn,
 * which also reports when the view will move no further.
 */
#include "playtest/play/Facing.h"

#include <algorithm>

#include "engine/visual/Camera.h"
#include "playtest/Failure.h"
#include "playtest/play/Player.h"

namespace playtest {
namespace {

constexpr float kStrideDegrees = 12;
// Together with the stride this makes one full turn: 30 strides of 12 degrees are 360.
constexpr int kStridesPerTurn = 30;
/// A target nearer to the edge than this many pixels is brought further in, if the view allows.
constexpr float kComfort = 140;

class Search {
public:
    Search(Player& player, const std::string& target) : player_(player), target_(target) {}

    bool run() {
        if (sweep()) return true;
        // The second way starts from the row where the first one stopped, not from the row where
        // the search began.
        for (const float way : {1.f, -1.f}) {
            for (int row = 0; row < 6 && turn({0, way}); ++row) {
                if (sweep()) return true;
            }
        }
        return false;
    }

private:
    const engine::SceneObject& camera() const { return player_.session.world().mainCamera().object(); }

    /// Tells whether the view turned at all.
    bool turn(Vec2 way) {
        const auto from = player_.sight.idlePixel();
        if (!from) return false;
        const engine::Quat before = camera().rotation();
        player_.drag(*from, *from + way * stridePixels_, 0.15f);
        player_.waitForView();

        const float degrees = engine::angleBetween(before, camera().rotation());
        // Hardly any movement means that the view is at its limit, which ends the sweep or the
        // climb.
        if (degrees < 0.2f) return false;
        // The first drag that turns the view sets the length of all later ones. If 20 pixels
        // turned it by 8 degrees, a stride becomes 20 * 12 / 8 = 30 pixels.
        if (!calibrated_) stridePixels_ = engine::clamp(stridePixels_ * kStrideDegrees / degrees, 2, 300);
        calibrated_ = true;
        return true;
    }

    bool sweep() {
        if (player_.tryReach(target_)) return true;
        // front() needs an object of that name; face has seen a live one before it starts a
        // search.
        const engine::SceneObject& object = *objectsCalled(player_.session.world(), target_).front();
        const float nearer = camera().toLocal(object.position()).x < 0 ? -1 : 1;
        for (const Vec2& way : {Vec2(nearer, 0), Vec2(-nearer, 0)}) {
            for (int stride = 0; stride < kStridesPerTurn && turn(way); ++stride) {
                if (player_.tryReach(target_)) return bringIn(way);
            }
        }
        return false;
    }

    // Goes on the same way for at most two more strides, until the target is clear of the left and
    // right edges. If a stride loses it, one stride back has to bring it in again.
    bool bringIn(Vec2 way) {
        for (int stride = 0; stride < 3; ++stride) {
            const auto grip = player_.tryReach(target_);
            if (!grip) return turn(-way) && player_.tryReach(target_);
            if (grip->pixel.x == clampToScreen(grip->pixel, kComfort).x || stride == 2 || !turn(way)) break;
        }
        return player_.tryReach(target_).has_value();
    }

    Player& player_;
    const std::string& target_;
    float stridePixels_ = 20;
    bool calibrated_ = false;
};

}  // namespace

void face(Player& player, const std::string& target) {
    // Dragging is of no use until a panel or a cut-scene has given the room back.
    const auto isLive = [&](const engine::SceneObject* object) {
        const auto all = player.sight.targets();
        return std::ranges::any_of(all,
                                   [&](auto* live) { return live == object || live->isWithin(*object); });
    };
    const auto ready = [&] {
        return player.sight.idlePixel() &&
               std::ranges::any_of(objectsCalled(player.session.world(), target), isLive);
    };
    const bool live = player.session.waitUntil(ready, 12, 6);
    player.waitForView();
    if (live && Search(player, target).run()) return;

    std::string why;
    // One last try, also when the target never came live; its reason goes into the message.
    if (!player.tryReach(target, &why)) fail("no drag of the view brings '{}' within reach: {}", target, why);
}

}  // namespace playtest

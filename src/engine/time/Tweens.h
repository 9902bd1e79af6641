#pragma once

#include <bitset>
#include <vector>

#include "engine/time/TweenPlan.h"

namespace engine {

/// The tweens of a world that are running or waiting out their delay, oldest first.
class Tweens {
public:
    /// Drops a tween that is identical to one of these.
    void add(TweenPlan plan, Steps now);
    void step(Steps now);

private:
    struct Running : TweenPlan {
        Steps born = 0;
        Steps age = 0;  ///< Stands still while the target is inactive.
        bool begun = false;
        bool finished = false;
        std::bitset<3> axes;     ///< The coordinates that it still writes.
        bool overtaken = false;  ///< A later tween took one of them.
        Vec3 from{0};

        // A turn is measured from a base rather than summed up step by step, so that it lands exactly.
        Quat base = kNoRotation;
        Quat turned = kNoRotation;
        Quat written = kNoRotation;
    };

    void advance(Running& tween, Steps now);
    void begin(Running& tween);
    static void turn(Running& tween, float share);
    static void approach(Running& tween, float share, bool last);

    std::vector<Running> running_;
};

}  // namespace engine

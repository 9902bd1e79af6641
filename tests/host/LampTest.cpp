/*
 * Sets lamps around a wall and asks which of them matter to it, measured against the one that
 * shines brightest there. The peak of each lamp on the wall's bounds decides, so both its distance
 * and its range take part.
 */
#include <gmock/gmock.h>

#include "host/render/scene/Lamp.h"

namespace host {
namespace {

Lamp pointLamp(Vec3 position, float brightness, float range) {
    // The range is stored as one over its square: 20 becomes 0.0025.
    return {.position = position, .color = Vec3(brightness), .inverseRangeSquared = 1 / (range * range)};
}

TEST(Lamp, LeavesOutOfAMeshOnlyTheLampsThatWouldNotShowOnIt) {
    // Twenty wide, five high and 0.2 thick, with the lamps on its negative z side.
    const Bounds wall{{-10, 0, 0}, {10, 5, 0.2f}};
    const Lamp pendant = pointLamp({0, 4, -3}, 2, 20);
    struct Case {
        const char* what;
        Lamp lamp;
        bool counts;
    };
    const Case cases[] = {
        {"the brightest", pendant, true},
        {"a dim one across the room", pointLamp({0, 2, -8}, 0.5f, 20), true},
        // By its weight, which is for a lamp that lights the whole mesh, it would be nothing.
        {"a candle beside the wall", pointLamp({9, 1, -0.2f}, 0.3f, 0.6f), true},
        {"a lamp at the far end of the hall", pointLamp({0, 2, -19.6f}, 0.5f, 20), false},
        {"one that does not reach", pointLamp({0, 2, -30}, 5, 20), false},
    };
    std::vector<Lamp> lamps{pendant};
    // The pendant is in the list twice, which changes nothing, as the brightest is a maximum and
    // not a sum. The lamp of brightness 5 does not win either, because at 30 away with a range of
    // 20 it gives the wall no light.
    for (const Case& c : cases) lamps.push_back(c.lamp);
    const float brightest = brightestOn(lamps, wall);
    EXPECT_EQ(brightest, pendant.peakOn(wall));
    for (const Case& c : cases) EXPECT_EQ(c.lamp.countsOn(wall, brightest), c.counts) << c.what;
}

}  // namespace
}  // namespace host

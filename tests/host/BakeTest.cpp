#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "host/render/bake/Bake.h"

namespace host {
namespace {

/// Two squares face each other a metre apart, each with a chart larger than a batch of sites, and a lamp
/// lights the first. Whichever of them comes first, the second's bounce is the first's glow.
TEST(Bake, GivesEveryTexelTheGlowOfAllThatItSeesWhateverTheOrderOfTheBodies) {
    engine::Shape square;
    square.kind = engine::Shape::Kind::Quad;
    const auto model = square.model();
    const Vec3 facing = model->fine.vertices.front().normal;
    const Mat4 across = glm::rotate(glm::translate(Mat4(1), facing), glm::pi<float>(),
                                    std::abs(facing.y) < 0.5f ? engine::kUp : engine::kRight);

    const auto bodyAt = [&](const Mat4& pose, int chartX) {
        Bake::Body body{
            model, pose, transformed(model->fine.bounds, pose), Vec3(0.8f), {{chartX, 0, 257, 257}}};
        body.lamps = {0};
        body.blocksLight = true;
        body.whole = true;
        return body;
    };
    const Bake::Body lit = bodyAt(Mat4(1), 0), facingIt = bodyAt(across, 300);
    const Lamp lamp{.position = facing * 0.2f, .color = Vec3(4), .inverseRangeSquared = 1.f / 9};

    const auto bounceAcross = [&](std::vector<Bake::Body> bodies) {
        Lightmap lightmap;
        lightmap.grow(257);
        const std::atomic<bool> cancelled = false;
        Bake{std::move(bodies), {lamp}}.run(lightmap, cancelled);
        return lightmap.texels[Chart{300, 0, 257, 257}.indexOf(128, 128)].bounce.light();
    };
    const Vec3 litFirst = bounceAcross({lit, facingIt});
    EXPECT_GT(litFirst.r, 0.05f);
    const Vec3 litLast = bounceAcross({facingIt, lit});
    EXPECT_NEAR(litLast.r, litFirst.r, 1e-4f);
}

}  // namespace
}  // namespace host

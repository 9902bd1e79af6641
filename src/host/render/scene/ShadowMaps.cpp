/*
 * Picks up to three lamps that cast shadows and renders depth maps for them into one texture, with
 * six columns of sides and three rows of lamps. update aims a cube at each lamp and redraws just
 * the sides whose hash has changed; setUniforms then hands the same cubes to the shader, which
 * works out side, place and depth by itself. The matrices here and the sums in the shader must
 * therefore stay in step.
 */
#include "host/render/scene/ShadowMaps.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "host/render/scene/PlainShader.h"

namespace host {

namespace {

// The shader repeats this as 512.0, kOverscan as 1.02 and the number of rows as 3.0, so change
// them together.
constexpr int kSize = 512;
/// A side sees a little past its edges, so that the filter never reads a neighbouring map.
constexpr float kOverscan = 1.02f;

/// Sides 0 to 2 look along +X, +Y and +Z, and 3 to 5 the other way.
glm::mat3 turnOfSide(int side) {
    // Right and up are the next two axes in turn, as in the shader's yzx and zxy. For sides 3 to 5
    // just the forward axis flips, so side 4 has Z, X and -Y.
    const glm::mat3 unit(1);
    return {unit[(side + 1) % 3], unit[(side + 2) % 3], unit[side % 3] * (side < 3 ? 1.f : -1.f)};
}

// Hashes the raw bytes, so T must have no padding. The factor makes the order of the values count.
template <class T>
void mix(std::size_t& hash, const T& value) {
    hash = hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

}  // namespace

// The longest coordinate picks the side: (1, -4, 2) looks along -Y, which is column 1 + 3 = 4, and
// its depth is depth.x + depth.y / 4.
const std::string_view ShadowMaps::kGlsl = R"(
    uniform highp sampler2DShadow uShadowMaps;
    uniform vec4 uShadowCubes[12];  // For each lamp three rows of a matrix, and two terms of its depth.

    float seenBy(vec4 point, vec4 x, vec4 y, vec4 z, vec2 depth, float row, vec2 tap) {
        vec3 at = vec3(dot(point, x), dot(point, y), dot(point, z));
        vec3 size = abs(at);
        bool alongX = size.x > max(size.y, size.z), alongY = size.y > size.z;
        vec4 side = alongX ? vec4(at.yzx, 0.0) : alongY ? vec4(at.zxy, 1.0) : vec4(at, 2.0);
        float inverse = 1.0 / abs(side.z);
        vec2 map = vec2(side.w + (side.z < 0.0 ? 3.0 : 0.0), row);
        vec3 place = vec3((side.xy * (inverse * 0.5 / 1.02) + 0.5 + map) / vec2(6.0, 3.0), depth.x + depth.y * inverse);
        return 0.5 * (texture(uShadowMaps, place + vec3(tap, 0.0)) + texture(uShadowMaps, place - vec3(tap, 0.0)));
    }
    #define CUBE(i) seenBy(point, uShadowCubes[4 * i], uShadowCubes[4 * i + 1], uShadowCubes[4 * i + 2], \
                           uShadowCubes[4 * i + 3].xy, float(i), tap)

    vec3 realTimeShadows(vec3 position, vec3 normal) {
        vec4 point = vec4(position + normal * 0.012, 1.0);
        // Neighbouring pixels take their two taps crosswise, and the eye joins the four.
        float turn = fract(dot(gl_FragCoord.xy, vec2(0.5))) < 0.25 ? 1.0 : -1.0;
        vec2 tap = vec2(0.6, 0.6 * turn) / (512.0 * vec2(6.0, 3.0));
        return vec3(CUBE(0), CUBE(1), CUBE(2));
    }
)";

ShadowMaps::ShadowMaps()
    : depths_(6 * kSize, kLamps * kSize, GL_DEPTH_COMPONENT16),
      program_(kPlainVertexGlsl, kPlainFragmentGlsl) {
    depths_.bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    target_.attach(GL_DEPTH_ATTACHMENT, depths_);
}

void ShadowMaps::update(Stage& stage, const Lighting& lighting) {
    std::vector<const Lamp*> chosen;
    for (const Lamp& lamp : lighting.lamps) {
        if (lamp.shadows && lamp.color != Vec3(0)) chosen.push_back(&lamp);
    }
    // Stable, so that lamps of equal power do not swap rows between frames and force their maps to
    // be redrawn.
    std::ranges::stable_sort(chosen, std::greater(),
                             [](const Lamp* lamp) { return glm::length(lamp->power()); });
    // With fewer than three lamps this adds null pointers, which the loop below passes over.
    chosen.resize(kLamps);

    Bounds room = kNoBounds;
    for (const Prop* prop : stage.live()) room = joined(room, prop->bounds);

    target_.bind();
    program_.use();
    glEnable(GL_DEPTH_TEST);
    // glClear heeds the scissor and not the viewport, so this keeps each clear within one map.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    for (int row = 0; row < kLamps; ++row) {
        cubes_[row].lamp = nullptr;
        if (!chosen[row] || stage.live().empty()) continue;
        aim(cubes_[row], *chosen[row], room);
        for (int side = 0; side < 6; ++side) drawSide(stage, row, side);
    }
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMaps::aim(Cube& cube, const Lamp& lamp, const Bounds& room) const {
    const float reach = std::ceil(diagonal(room) / 2);
    cube.lamp = lamp.id;
    if (lamp.isDirectional()) {
        constexpr float kZoom = 20;
        const Vec3 way = -glm::normalize(lamp.position);
        // A point one reach aside counts as 18 after the zoom, while the near plane lies 18.8
        // reaches ahead, so forward stays the longest axis and the shader picks side 2. Rounding
        // the centre and the reach lets the matrix, and so the hash, stay the same while the
        // room's bounds shift a little.
        cube.centre = glm::round(room.center()) - way * (reach * kZoom);
        cube.turn = axesOf(engine::lookRotation(way));
        cube.zoom = kZoom * 0.9f;
        cube.nearPlane = reach * (kZoom - 1.2f);
        cube.farPlane = reach * (kZoom + 1.2f);
    } else {
        cube.centre = lamp.position;
        cube.turn = glm::mat3(1);
        cube.zoom = 1;
        cube.nearPlane = std::max(lamp.radius, 0.08f);
        cube.farPlane = cube.nearPlane + 1 / std::sqrt(lamp.inverseRangeSquared);
    }
}

void ShadowMaps::drawSide(Stage& stage, int row, int side) {
    Cube& cube = cubes_[row];
    if (cube.zoom > 1 && side != 2) return;
    const View view = View::perspective(cube.centre, cube.turn * turnOfSide(side),
                                        2 * engine::toDegrees(std::atan(kOverscan / cube.zoom)), 1,
                                        cube.nearPlane, cube.farPlane);
    std::vector<const Prop*> casters;
    std::size_t contents = 0;
    // The matrix is part of the hash, so a lamp that moves or takes over another's row gets its
    // maps redrawn.
    mix(contents, view.toClip);
    for (const Prop* prop : stage.live()) {
        if (!view.sees(prop->bounds) || !prop->blocksLight()) continue;
        casters.push_back(prop);
        mix(contents, prop->pose);
    }
    if (std::exchange(cube.contents[side], contents) == contents) return;

    // The far sides of things cast the shadows, so a lit face cannot darken itself.
    stage.beginList();
    for (const Prop* prop : casters) stage.list(*prop, Stage::Detail::Coarse, view.eye, Stage::Faces::Back);
    glViewport(side * kSize, row * kSize, kSize, kSize);
    glScissor(side * kSize, row * kSize, kSize, kSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    program_.set("uToClip", view.toClip);
    stage.draw(stage.sendList());
}

int ShadowMaps::numberOf(const Lamp& lamp) const {
    const auto cube = std::ranges::find(cubes_, lamp.id, &Cube::lamp);
    return cube == cubes_.end() ? 0 : static_cast<int>(cube - cubes_.begin()) + 1;
}

void ShadowMaps::setUniforms(const gl::Program& program, int unit) const {
    std::vector<Vec4> values;
    for (const Cube& cube : cubes_) {
        for (int axis = 0; axis < 3; ++axis) {
            values.push_back(Vec4(cube.turn[axis], -glm::dot(cube.turn[axis], cube.centre)) *
                             (axis < 2 ? cube.zoom : 1));
        }
        // With planes at 1 and 3 this gives 1.5 and -1.5: depth 0 at distance 1, and 1.5 - 1.5 / 3
        // = 1 at distance 3, just as the projection writes it.
        const float scale = cube.farPlane / (cube.farPlane - cube.nearPlane);
        values.emplace_back(scale, -scale * cube.nearPlane, 0, 0);
    }
    depths_.bind(unit);
    program.set("uShadowMaps", unit);
    program.set("uShadowCubes", values);
}

}  // namespace host

/*
 * Draws the sky by turning each pixel into a direction and colouring it from a panorama picture or
 * from a gradient with stars. One source serves both programs, told apart by the PANORAMA define,
 * and draw picks between them by whether the material has a picture.
 */
#include "host/render/scene/SkyPainter.h"

#include "host/render/scene/Tone.h"

namespace host {

namespace {

// In a panorama +Z lands in the middle and +X at 0.25 + 0.5 = 0.75 of the width. In the gradient a
// height of 0.5 takes 0.5 cubed, an eighth, of the horizon colour.
constexpr std::string_view kSkyGlsl = R"(
    uniform vec3 uRight, uUp, uForward;
    uniform vec4 uOverhead, uHorizon;
    uniform float uStars;
    uniform sampler2D uTexture;
    
    void main() {
        vec2 screen = vScreen * 2.0 - 1.0;
        vec3 way = normalize(uForward + uRight * screen.x + uUp * screen.y);
        #ifdef PANORAMA
        vec2 place = vec2(atan(way.x, way.z) / 6.2831853, asin(way.y) / 3.1415927) + 0.5;
        vec3 color = textureLod(uTexture, place, 0.0).rgb * uOverhead.rgb;
        #else
        float low = 1.0 - abs(way.y);
        vec3 color = mix(uOverhead.rgb, uHorizon.rgb, low * low * low);
        color += textureLod(uTexture, way.xz / (1.0 + abs(way.y)) * 1.6, 0.0).r * uStars;
        #endif
        oColor = vec4(color + dither(gl_FragCoord.xy), 1.0);
    }
)";

std::string source() { return std::string(kDevelopGlsl).append(kSkyGlsl); }

}  // namespace

SkyPainter::SkyPainter(PatternCache& patterns, PictureCache& pictures)
    : patterns_(patterns),
      pictures_(pictures),
      gradient_(source(), {}),
      panorama_(source(), "#define PANORAMA") {}

void SkyPainter::draw(const engine::Material& sky, const View& view) {
    (sky.picture ? pictures_.texture(*sky.picture, {.repeat = true}) : patterns_.texture(sky)).bind();
    const Cover& program = sky.picture ? *panorama_ : *gradient_;
    program.use();
    program.set("uRight", view.turn[0] * view.spread.x);
    program.set("uUp", view.turn[1] * view.spread.y);
    program.set("uForward", view.turn[2]);
    program.set("uOverhead", toVector(sky.color));
    // Without a second colour both ends are the same and the gradient is flat.
    program.set("uHorizon", toVector(sky.color2.value_or(sky.color)));
    program.set("uStars", sky.pattern.kind == engine::Pattern::Kind::Stars ? 1.6f * sky.contrast : 0.f);
    program.draw();
}

}  // namespace host

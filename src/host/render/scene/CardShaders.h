/*
 * Holds the GLSL that turns card vertices into blended colour, alpha already multiplied in. One
 * vertex shader feeds three fragment shaders, for pictures, glyphs and soft blobs. In the sprite
 * shader, `left` is what remains of a spot before it burns: at a disintegration of 0 it is at
 * least 0.1, which leaves the picture untouched, and at 1 at most -0.15, where even the sparks are
 * out.
 */
#pragma once

#include <string_view>

namespace host {

// The locations must match the layout that `Cards` attaches. The third part of `aUv` matters to
// blobs alone, as their hardness.
inline constexpr std::string_view kCardVertexGlsl = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aUv;
    layout(location = 2) in vec4 aColor;
    uniform mat4 uToClip;
    out vec3 vUv;
    out vec4 vColor;
    void main() {
        vUv = aUv;
        vColor = aColor;
        gl_Position = uToClip * vec4(aPosition, 1.0);
    }
)";

/// A sprite burns away along a ragged, glowing front, and leaves sparks behind it.
inline constexpr std::string_view kSpriteGlsl = R"(
    in vec3 vUv;
    in vec4 vColor;
    uniform sampler2D uTexture;
    uniform vec4 uEmbers;  // Their colour, and the amount of disintegration.
    uniform vec2 uGrain;
    out vec4 oColor;

    vec4 hashes(vec4 x, vec4 y) {
        vec4 mixed = fract(x * 0.1031 + y * 0.3719) * 37.0 + fract(y * 0.0973 + x * 0.6131) * 11.0;
        return fract(mixed * (mixed + 19.19));
    }
    float noise(vec2 at) {
        vec2 cell = floor(at), within = smoothstep(0.0, 1.0, at - cell);
        vec4 corners = hashes(cell.x + vec4(0, 1, 0, 1), cell.y + vec4(0, 0, 1, 1));
        vec2 rows = mix(corners.xz, corners.yw, within.x);
        return mix(rows.x, rows.y, within.y);
    }

    void main() {
        vec4 picture = texture(uTexture, vUv.xy, -0.3);
        vec2 at = vUv.xy * uGrain;
        float fine = noise(at * 47.0);
        float toughness = 0.55 * noise(at * 5.0) + 0.3 * noise(at * 14.0) + 0.15 * fine;
        float left = toughness + 0.1 - uEmbers.a * 1.25;
        float heat = 1.0 - smoothstep(0.0, 0.1, left);
        float sparks = smoothstep(0.75, 0.9, fine) * smoothstep(-0.15, 0.0, left);
        vec3 ember = (uEmbers.rgb + heat * heat * heat * 0.45) * max(vColor.a, vColor.g);
        vec3 color = mix(picture.rgb * vColor.rgb, ember, heat);
        oColor = vec4(color, vColor.a) * (picture.a * max(smoothstep(-0.015, 0.0, left), sparks));
    }
)";

// It does not compile by itself: the text that defines `glyphCoverage` has to be put before it.
inline constexpr std::string_view kGlyphGlsl = R"(
    in vec3 vUv;
    in vec4 vColor;
    uniform sampler2D uTexture;
    out vec4 oColor;
    void main() { oColor = vColor * glyphCoverage(uTexture, vUv.xy); }
)";

inline constexpr std::string_view kBlobGlsl = R"(
    in vec3 vUv;
    in vec4 vColor;
    out vec4 oColor;
    void main() {
        float squared = dot(vUv.xy, vUv.xy);
        float window = max(1.0 - squared, 0.0);
        // Below zero, the hardness gathers the light in the middle, as in a halo.
        float cover = min(window * window * (1.0 + max(vUv.z, 0.0)), 1.0) / (1.0 - min(vUv.z, 0.0) * squared);
        oColor = vColor * cover;
    }
)";

}  // namespace host

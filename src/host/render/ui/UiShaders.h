/*
 * Holds the vertex and fragment source from which UiBatch builds a program for each set of
 * effects, by putting defines before it. The fragment starts from the corners' blended colour, and
 * each section that is compiled in changes the result of those above it.
 */
#pragma once

#include <string_view>

// One source for every brush. Each is compiled with only the parts that it needs, because a software
// rasteriser pays for both sides of a branch. Colours are sRGB, multiplied by their alpha.
namespace host {

// The locations must match those UiBatch attaches. Logical 0 maps to -1 and uScreen to 1, so y
// runs upwards. The flat outputs are not blended, so a quad's corners should agree on them.
inline constexpr std::string_view kUiVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBorderColor;
layout(location = 5) in vec4 aShape;
uniform vec2 uScreen;
out vec2 uv;
out vec2 local;
out vec4 color;
flat out vec4 borderColor;
flat out vec4 shape;

void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    uv = aUv;
    local = aLocal;
    color = aColor;
    borderColor = aBorderColor;
    shape = aShape;
}
)";

// Dividing a distance by the size of a pixel softens an edge over one pixel: on the outline
// itself, coverage is 0.5. With a border of 3 and pixels of 1, a depth of 1 is all border and a
// depth of 5 all fill.
inline constexpr std::string_view kUiFragmentShader = R"(
uniform sampler2D uPicture;
in vec2 uv;
in vec2 local;
in vec4 color;
flat in vec4 borderColor;
flat in vec4 shape;
out vec4 result;

// The distance from the rounded rectangle; negative inside.
float outside(vec2 point) {
    vec2 corner = abs(point) - shape.xy + shape.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
}

void main() {
    result = color;
#ifdef DITHER
    // Without it a wide, dark gradient shows bands.
    result.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.754878, 0.569840))) - 0.5) / 255.0 * color.a;
#endif
#ifdef PICTURE
    vec4 texel = texture(uPicture, uv, -0.4);
    result *= vec4(texel.rgb * texel.a, texel.a);
#endif
#ifdef EDGE
    float pixel = length(dFdx(local));
    float depth = -outside(local);
    float covered = clamp(depth / pixel + 0.5, 0.0, 1.0);
    vec4 border = borderColor * (covered - clamp((depth - shape.w) / pixel + 0.5, 0.0, 1.0));
    result = border + result * (covered - border.a);
#endif
#ifdef SHADOW
    // None lies under the graphic itself, where it would show through a fade.
    float uncovered = clamp(outside(local + uv) / length(dFdx(local)) + 1.5, 0.0, 1.0);
    result *= (1.0 - smoothstep(-shape.w, shape.w, outside(local))) * uncovered;
#endif
#ifdef GLYPH
    result *= clamp((texture(uPicture, uv).r - 0.5) / shape.w + 0.56, 0.0, 1.0);
#endif
}
)";

}  // namespace host

/*
 * Holds the GLSL that shades mesh surfaces, from world-space vertices to a developed colour. The
 * fragment shader mixes colour from pattern and picture, tilts the normal, sums the lamps, then
 * adds baked light and a made-up reflection. addLamp() reads `normal`, `mirrored`, `shadowed` and
 * `spread` as globals, so main() must set them before the first LAMP. Neither text compiles alone:
 * SurfacePainter supplies the defines and puts bakedRow(), develop(), dither() and
 * realTimeShadows() ahead. The colour leaves multiplied by its cover, and a zero in `uBlend.y`
 * clears alpha alone, for materials that add light.
 */
#pragma once

#include <string_view>

namespace host {

// Positions and normals come in world space from Stage, so one matrix serves all props and many
// can share a draw call. In `aUvs`, xy are metres for the pattern and zw the place in the baked
// light, whose row goes through bakedRow(). The tint can be flat because Stage writes the same one
// to all vertices of a prop. `vFit` exists only with PICTURE, here and in the fragment shader
// alike, since an input that is read there without a matching output would not link. Interpolation
// shortens normals, so the fragment shader normalises them.
inline constexpr std::string_view kSurfaceVertexGlsl = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aUvs;
    layout(location = 3) in vec3 aTint;
    uniform mat4 uToClip;
    out vec3 vPosition;
    out vec3 vNormal;
    out vec4 vUvs;
    flat out vec3 vTint;
    #if PICTURE
    layout(location = 4) in vec2 aFit;
    out vec2 vFit;
    #endif

    void main() {
        vPosition = aPosition;
        vNormal = aNormal;
        vUvs = vec4(aUvs.xyz, bakedRow(aUvs.w));
        vTint = aTint;
        #if PICTURE
        vFit = aFit;
        #endif
        gl_Position = uToClip * vec4(aPosition, 1.0);
    }
)";

/// LAMPS is 4 or 12; PICTURE and SHADOWS are 0 or 1. A software rasteriser runs both sides of every
/// branch and is slow to index by a variable, so the four lamps that light most meshes are unrolled.
/// Any further ones go round a loop: unrolled, each would cost the compiler a few tenths of a second.
inline constexpr std::string_view kSurfaceFragmentGlsl = R"(
    in vec3 vPosition;
    in vec3 vNormal;
    in vec4 vUvs;
    flat in vec3 vTint;
    out vec4 oColor;

    uniform vec3 uEye;
    uniform vec3 uAmbient;
    uniform vec3 uBounce;
    uniform sampler2D uPattern, uIndirect, uLampsSeen, uMoreLampsSeen;

    uniform vec4 uColor;
    uniform vec3 uSecondColor;
    uniform vec3 uEmission;
    uniform vec4 uPatternAxes;  // From metres to repeats.
    uniform vec4 uFinish;       // Roughness, metal, contrast, bump.
    uniform vec4 uBlend;        // Opacity, how much it covers what is behind, unlit, whether it is solid.
    uniform vec4 uLamps[LAMPS * 3];
    uniform int uLampCount;  // Of the slots, how many hold a lamp.

    #if PICTURE
    in vec2 vFit;
    uniform sampler2D uPicture, uEmissionPicture;
    uniform vec4 uPictureAxes;  // Multiplies the fitted coordinates, and those in metres.
    #endif

    vec3 normal, mirrored, shadowed;
    vec3 diffuse = vec3(0.0), specular = vec3(0.0);
    float spread;

    void addLamp(vec4 place, vec4 color, vec4 cone, float seen) {
        vec3 to = place.xyz - vPosition;
        float squared = dot(to, to) + 1e-9;
        to *= inversesqrt(squared);
        float reach = squared * place.w;
        float window = max(1.0 - reach, 0.0);
        window *= clamp(cone.w - dot(to, cone.xyz), 0.0, 1.0);
        #if SHADOWS
        seen = min(seen, color.w < 0.5 ? 1.0 : color.w < 1.5 ? shadowed.x : color.w < 2.5 ? shadowed.y : shadowed.z);
        #endif
        float lobe = spread + (0.5 - 0.5 * dot(mirrored, to)) * (1.0 - spread);
        lobe *= lobe;
        // One division serves the falloff and the highlight.
        float arriving = window * window * seen * max(dot(normal, to), 0.0) / ((1.0 + 40.0 * reach) * lobe);
        specular += color.rgb * arriving;
        diffuse += color.rgb * (arriving * lobe);
    }
    #define LAMP(i, seen) addLamp(uLamps[3 * i], uLamps[3 * i + 1], uLamps[3 * i + 2], seen)

    // Tilts the normal by slopes along the pattern's own axes, which follow from how `uv` changes.
    vec3 bumped(vec3 plain, vec2 uv, vec2 slope) {
        vec3 acrossX = cross(dFdy(vPosition), plain), acrossY = cross(plain, dFdx(vPosition));
        vec2 x = dFdx(uv), y = dFdy(uv);
        vec3 u = acrossX * x.x + acrossY * y.x, v = acrossX * x.y + acrossY * y.y;
        slope *= inversesqrt(vec2(dot(u, u), dot(v, v)) + 1e-36);
        return normalize(plain + u * slope.x + v * slope.y);
    }

    // What polished things mirror: a room that is bright above, with a dark horizon and two windows.
    float surroundings(vec3 way, float roughness) {
        float soft = 0.05 + roughness * roughness * 2.2;
        float first = clamp((dot(way, vec3(-0.55, 0.45, -0.7)) - 0.86) / soft + 0.5, 0.0, 1.0);
        float second = clamp((dot(way, vec3(0.8, 0.05, -0.6)) - 0.93) / soft + 0.5, 0.0, 1.0);
        float sky = clamp((way.y + 0.3) / soft + 0.5, 0.0, 1.0);
        return 0.42 + sky * (0.5 + 0.25 * way.y) + (first * first * 2.6 + second * second * 1.3) * (1.0 - roughness);
    }

    void main() {
        vec2 uv = vUvs.x * uPatternAxes.xy + vUvs.y * uPatternAxes.zw;
        vec4 pattern = texture(uPattern, uv, -0.5);
        float shade = max(1.0 + (pattern.r * (255.0 / 128.0) - 1.0) * uFinish.z, 0.0);
        vec3 albedo = mix(uColor.rgb, uSecondColor, pattern.g) * vTint * shade;
        vec3 emission = uEmission * shade;
        float alpha = uColor.a;
        float opacity = uBlend.x;
        #if PICTURE
        vec2 onPicture = vFit * uPictureAxes.xy + vUvs.xy * uPictureAxes.zw;
        vec4 picture = texture(uPicture, onPicture, -0.5);
        vec4 shining = texture(uEmissionPicture, onPicture, -0.5);
        albedo *= picture.rgb * picture.rgb * (0.75 + 0.25 * picture.rgb);
        emission *= shining.rgb * shining.rgb * shining.a;
        opacity *= max(picture.a, uBlend.w);
        #endif

        vec3 plain = normalize(gl_FrontFacing ? vNormal : -vNormal);
        normal = bumped(plain, uv, (pattern.ba - 128.0 / 255.0) * uFinish.w);
        vec3 toEye = normalize(uEye - vPosition);
        float facing = clamp(dot(normal, toEye), 0.0, 1.0);
        mirrored = 2.0 * facing * normal - toEye;
        float roughness = clamp(uFinish.x + (1.0 - shade) * 0.35, 0.04, 1.0);
        // Lamps have a size, so even a mirror shows them as more than a point.
        spread = roughness * roughness;
        spread = spread * spread * 0.99 + 0.004;

        #if SHADOWS
        shadowed = realTimeShadows(vPosition, plain);
        #endif
        vec4 seen = texture(uLampsSeen, vUvs.zw);
        LAMP(0, seen.x); LAMP(1, seen.y); LAMP(2, seen.z); LAMP(3, seen.w);
        #if LAMPS > 4
        seen = texture(uMoreLampsSeen, vUvs.zw);
        for (int i = 4; i < uLampCount; ++i) {
            LAMP(i, i < 8 ? seen[i - 4] : 1.0);
        }
        #endif

        vec4 baked = texture(uIndirect, vUvs.zw);
        // Baked light knows nothing of relief and bevels; leaning it on the normal brings them back.
        float relief = 1.0 + 0.55 * (normal.y - plain.y) + 0.2 * plain.y;
        vec3 indirect = (uAmbient * baked.a + uBounce * baked.rgb * baked.rgb) * relief;
        diffuse *= 0.65 + 0.35 * baked.a;

        float metal = uFinish.y;
        float grazing = (1.0 - facing) * (1.0 - facing);
        grazing *= grazing * (1.0 - roughness) * (1.0 - roughness);
        vec3 reflectance = mix(mix(vec3(0.04), albedo, metal), vec3(1.0), grazing * 0.7);
        vec3 gleam = reflectance * (specular * (spread * 0.3) +
                                    (indirect * (0.7 + 0.6 * metal) + diffuse * (0.05 + 0.4 * metal)) * surroundings(mirrored, roughness));
        vec3 light = albedo * (diffuse + indirect) * (1.0 - metal) + emission * (0.55 + 0.45 * facing);

        // Glass lets through what is behind it, but its highlights keep their strength.
        float cover = min(alpha + dot(gleam, vec3(0.33)) + grazing * 0.5, 1.0);
        vec3 shown = mix(develop((light * alpha + gleam) / max(cover, 1e-4)), sqrt(albedo + emission), uBlend.z);
        cover = mix(cover, alpha, uBlend.z) * opacity;
        oColor = vec4((shown + dither(gl_FragCoord.xy)) * cover, cover * uBlend.y);
    }
)";

}  // namespace host

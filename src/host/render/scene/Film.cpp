#include "host/render/scene/Film.h"

#include <algorithm>

namespace host {

using engine::Vec2;

namespace {

/// One more than the samples: the oldest was shifted like the newest, so the two tell what has moved.
constexpr int kPlates = Film::kSamples + 1;
const Vec2 kShifts[Film::kSamples] = {
    {0.125f, 0.375f}, {-0.125f, -0.375f}, {0.375f, -0.125f}, {-0.375f, 0.125f}};

/// Finds the way an edge runs from the brightness at a pixel's corners, and blurs along it.
constexpr std::string_view kSmoothingGlsl = R"(
    uniform sampler2D uFrame0;
    uniform vec2 uPixel;
    uniform float uBrightness;
    float brightness(float x, float y) { return dot(texture(uFrame0, vScreen + vec2(x, y) * uPixel).rg, vec2(0.4, 0.6)); }
    void main() {
        float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
        float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
        vec2 along = vec2(falling - rising, falling + rising);
        float contrast = length(along);
        along *= uPixel * (0.9 * smoothstep(0.03, 0.12, contrast) / (contrast + 1e-6));
        vec3 smoothed = texture(uFrame0, vScreen + along).rgb + texture(uFrame0, vScreen - along).rgb;
        oColor = vec4(0.5 * uBrightness * smoothed, 1.0);
    }
)";

constexpr std::string_view kAveragingGlsl = R"(
    uniform sampler2D uFrame0, uFrame1, uFrame2, uFrame3, uFrame4;
    uniform float uBrightness;
    void main() {
        vec3 newest = texture(uFrame0, vScreen).rgb;
        vec3 recent = newest + texture(uFrame1, vScreen).rgb;
        vec3 older = texture(uFrame2, vScreen).rgb + texture(uFrame3, vScreen).rgb;
        vec3 change = abs(newest - texture(uFrame4, vScreen).rgb);
        // What moves keeps to two frames, so that it leaves no trail.
        float moving = clamp((change.r + change.g + change.b) * 8.0 - 0.6, 0.0, 1.0);
        oColor = vec4(0.5 * uBrightness * mix(recent, older, 0.5 - 0.5 * moving), 1.0);
    }
)";

}  // namespace

Film::Film() : smoothing_(kSmoothingGlsl), averaging_(kAveragingGlsl) {
    averaging_.use();
    for (int i = 0; i < kPlates; ++i) averaging_.set(("uFrame" + std::to_string(i)).c_str(), i);
}

Vec2 Film::expose(int width, int height) {
    if (plates_.empty() || plates_[0].picture.width() != width || plates_[0].picture.height() != height) {
        plates_.clear();
        depth_.emplace(width, height, GL_DEPTH_COMPONENT24);
        for (int i = 0; i < kPlates; ++i) plates_.emplace_back(width, height, *depth_);
        cut();
    }
    newest_ = (newest_ + 1) % kPlates;
    plates_[newest_].begin();
    return exposed_++ == 0 ? Vec2(0) : kShifts[exposed_ % kSamples] / Vec2(width, height);
}

void Film::rehearse(int way) {
    if (!plates_.empty()) projectAfter(way == 0 ? 1 : kPlates, 1);
}

void Film::projectAfter(long exposed, float brightness) {
    if (exposed == 0) return;
    // Only the smoothing reads between pixels, and that costs more.
    const GLenum filter = exposed == 1 ? GL_LINEAR : GL_NEAREST;
    for (Plate& plate : plates_) plate.picture.setFilter(filter, filter);

    if (exposed == 1) {
        const gl::Texture& picture = earlier(0).picture;
        picture.bind();
        smoothing_.use();
        smoothing_.set("uPixel", 1.f / Vec2(picture.width(), picture.height()));
        smoothing_.set("uBrightness", brightness);
        smoothing_.draw();
        return;
    }
    for (int i = 0; i < kSamples; ++i)
        earlier(static_cast<int>(std::min<long>(i, exposed - 1))).picture.bind(i);
    earlier(exposed > kPlates ? kSamples : 0).picture.bind(kSamples);
    averaging_.use();
    averaging_.set("uBrightness", brightness);
    averaging_.draw();
}

const Plate& Film::earlier(int frames) const { return plates_[(newest_ + kPlates - frames) % kPlates]; }

}  // namespace host

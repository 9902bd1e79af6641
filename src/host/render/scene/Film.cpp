#include "host/render/scene/Film.h"

#include <algorithm>

namespace host {

using engine::Vec2;
using engine::Vec4;

namespace {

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

/// The frames come by shift, each weighted by whether it is one of the two most recent; so frames that
/// show the same are summed in the same order, whichever came last.
constexpr std::string_view kAveragingGlsl = R"(
    uniform sampler2D uFrame0, uFrame1, uFrame2, uFrame3, uNewest, uSpare;
    uniform vec4 uRecent;
    uniform float uBrightness;
    void main() {
        vec3 change = abs(texture(uNewest, vScreen).rgb - texture(uSpare, vScreen).rgb);
        // What moves keeps to two frames, so that it leaves no trail.
        float moving = clamp((change.r + change.g + change.b) * 8.0 - 0.6, 0.0, 1.0);
        vec4 weight = 0.25 + 0.25 * moving * (2.0 * uRecent - 1.0);
        vec3 sum = weight.x * texture(uFrame0, vScreen).rgb + weight.y * texture(uFrame1, vScreen).rgb;
        sum += weight.z * texture(uFrame2, vScreen).rgb + weight.w * texture(uFrame3, vScreen).rgb;
        oColor = vec4(uBrightness * sum, 1.0);
    }
)";

}  // namespace

Film::Film() : smoothing_(kSmoothingGlsl), averaging_(kAveragingGlsl) {
    averaging_.use();
    for (int i = 0; i < kSamples; ++i) averaging_.set(("uFrame" + std::to_string(i)).c_str(), i);
    averaging_.set("uNewest", kSamples);
    averaging_.set("uSpare", kSamples + 1);
    for (int i = 0; i < kSamples; ++i) ofShift_[i] = i;
}

Vec2 Film::expose(int width, int height, bool same) {
    if (plates_.empty() || plates_[0].picture.width() != width || plates_[0].picture.height() != height) {
        plates_.clear();
        depth_.emplace(width, height, GL_DEPTH_COMPONENT24);
        for (int i = 0; i < kPlates; ++i) plates_.emplace_back(width, height, *depth_);
        cut();
    }
    alike_ = same && alike_ > 0 ? alike_ + 1 : 1;
    ++takes_;
    const bool first = exposed_++ == 0;
    const int shift = static_cast<int>(exposed_ % kSamples);
    std::swap(ofShift_[shift], spare_);
    plates_[ofShift_[shift]].begin();
    return first ? Vec2(0) : kShifts[shift] / Vec2(width, height);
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
    // Until there are as many frames as shifts, the newest stand in for those still to come.
    Vec4 recent(0);
    for (int i = 0; i < kSamples; ++i) {
        const int frames = static_cast<int>(std::min<long>(i, exposed - 1));
        earlier(frames).picture.bind(shiftOf(exposed_ - i));
        if (i < 2) recent[shiftOf(exposed_ - i)] = 1;
    }
    earlier(0).picture.bind(kSamples);
    // Settled, the newest and the spare are alike where they are shifted alike, and the spare may be of
    // another shift once frames have been passed over.
    earlier(exposed > kPlates && !settled() ? kSamples : 0).picture.bind(kSamples + 1);
    averaging_.use();
    averaging_.set("uRecent", recent);
    averaging_.set("uBrightness", brightness);
    averaging_.draw();
}

const Plate& Film::earlier(int frames) const {
    if (frames >= kSamples) return plates_[spare_];
    return plates_[ofShift_[shiftOf(exposed_ - frames)]];
}

}  // namespace host

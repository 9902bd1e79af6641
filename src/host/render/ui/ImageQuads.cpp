/*
 * Turns an image into quads in a batch: its shadow first, if it has one, then its body. Half size,
 * corner radius and slice are settled on construction, and the rest works in coordinates around
 * the image's centre until the placement takes a point to the screen. Shadows, and bodies that are
 * sliced or large with an edge, are cut into a frame of eight cells, so that the middle can be
 * left out or drawn on its own.
 */
#include "host/render/ui/ImageQuads.h"

#include <algorithm>
#include <glm/common.hpp>

namespace host {

using engine::Image;
using engine::Vec2;
using engine::Vec4;

namespace {

/// Below this many square pixels, sparing the middle of a panel the edge's work is not worth a draw call.
constexpr float kLargeArea = 200 * 200;
/// The borders of a sliced picture shrink before they meet.
constexpr float kMostSlice = 0.999f;

/// Adds the eight cells between two rectangles around the origin, given by half their sizes.
void addFrame(UiBatch& batch, Brush brush, Vec2 outer, Vec2 inner, auto vertexAt) {
    const Vec2 cuts[] = {-outer, -inner, inner, outer};
    // Cell 4, the middle, is left to the caller. With an `inner` of 0 it has no area, and the
    // frame covers the whole rectangle.
    for (int cell : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const int x = cell % 3;
        const int y = cell / 3;
        batch.add(brush, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}, vertexAt);
    }
}

Vec2 halfSizeOf(const Image& image) {
    if (!image.keepAspect || !image.sprite) return image.size / 2.f;
    // A 50 by 50 sprite fits 4 and 2 times into 200 by 100; the smaller, 2, gives half sizes of
    // 50.
    const Vec2 room = image.size / image.sprite->size;
    return image.sprite->size * std::min(room.x, room.y) / 2.f;
}

class ImageQuads {
public:
    ImageQuads(const Image& image, const Placement& placement)
        : image_(image),
          placement_(placement),
          half_(halfSizeOf(image)),
          radius_(engine::clamp(image.radius, 0, std::min(half_.x, half_.y))),
          slice_(engine::clamp(image.sprite ? image.slice : 0, 0, kMostSlice * std::min(half_.x, half_.y))) {}

    void addShadow(UiBatch& batch, const engine::Shadow& shadow) const {
        const float blur = std::max(shadow.blur, placement_.pixel());
        // The hole stays within the body even after the shift: half a size of 100, a radius of 10,
        // an offset of 4 and a pixel of 1 give 84, which reaches to 88, short of 90, where the
        // corners begin.
        const Vec2 hidden = glm::max(half_ - radius_ - glm::abs(shadow.offset) - 2 * placement_.pixel(), 0.f);
        addFrame(batch, {Brush::kShadow}, half_ + blur, hidden, [&](Vec2 point) {
            return UiVertex{.position = placement_.toScreen(point + shadow.offset),
                            .uv = shadow.offset,
                            .local = point,
                            .color = placement_.ink(shadow.color),
                            .shape = {half_, radius_, blur}};
        });
    }

    void addBody(UiBatch& batch, const gl::Texture* picture) const {
        Brush plain{.texture = picture};
        if (picture) plain.effects |= Brush::kPicture;
        if (image_.gradient[0] != image_.gradient[1]) plain.effects |= Brush::kDither;

        const bool hasEdge = radius_ > 0 || image_.border > 0 || !placement_.isUpright();
        const Brush edged{plain.effects | (hasEdge ? Brush::kEdge : 0u), picture};
        const float fringe = hasEdge ? placement_.pixel() : 0;
        const Vec2 outer = half_ + fringe;
        const auto vertexAt = [this](Vec2 point) { return bodyVertex(point); };

        if (slice_ > 0) {
            batch.add(edged, slice_ - half_, half_ - slice_, vertexAt);
            addFrame(batch, edged, outer, half_ - slice_, vertexAt);
        } else if (hasEdge && image_.size.x * image_.size.y > kLargeArea) {
            // Half sizes of 150 and 100 with a radius of 12, a border of 2 and a pixel of 1 leave
            // 137 and 87, a middle clear of corners and border.
            const Vec2 inner = glm::max(half_ - std::max(radius_, image_.border) - fringe, 0.f);
            batch.add(plain, -inner, inner, vertexAt);
            addFrame(batch, edged, outer, inner, vertexAt);
        } else {
            batch.add(edged, -outer, outer, vertexAt);
        }
    }

private:
    UiVertex bodyVertex(Vec2 point) const {
        const float angle = engine::toRadians(image_.gradientAngle);
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        // At angle 0 the direction is (0, -1), so this is 0.5 - 0.5 = 0 at the greatest y of the
        // image and 1 at the least. Points on the fringe fall slightly outside that range.
        const float along = 0.5f + glm::dot(point, direction) / glm::dot(2.f * half_, glm::abs(direction));
        const Vec4 color(image_.color.r, image_.color.g, image_.color.b, 1);
        return {.position = placement_.toScreen(point),
                .uv = uvAt(point),
                .local = point,
                .color = color * glm::mix(placement_.ink(image_.gradient[0]),
                                          placement_.ink(image_.gradient[1]), along),
                .borderColor = placement_.ink(image_.borderColor),
                .shape = {half_, radius_, image_.border}};
    }

    /// A sliced picture has vertices only on its border, so only the border's scale matters.
    Vec2 uvAt(Vec2 point) const {
        if (slice_ == 0) return 0.5f + point / (2.f * half_);
        // `slice_` is 0 without a sprite, so there is one to read here. The share comes from the
        // unclamped slice, so a border that shrinks on screen still shows its whole part of the
        // picture.
        const Vec2 border = image_.sliceInPicture.value_or(image_.slice) / image_.sprite->size;
        // With half a size of 50, a slice of 10 and a border share of 0.2, a point at 40 gets 0.5
        // + (0.5 - 0.2) = 0.8, and one at 50 gets 1.
        const Vec2 fromEdge = (half_ - glm::abs(point)) / slice_ * border;
        return 0.5f + glm::sign(point) * (0.5f - fromEdge);
    }

    const Image& image_;
    const Placement& placement_;
    // The radius and the slice are clamped by it, so it must be declared before them.
    Vec2 half_;
    float radius_;
    float slice_;
};

}  // namespace

void addImage(UiBatch& batch, const Image& image, const gl::Texture* picture, const Placement& placement) {
    const ImageQuads quads(image, placement);
    if (image.shadow) quads.addShadow(batch, *image.shadow);
    quads.addBody(batch, picture);
}

}  // namespace host

/*
 * Recognises a drawn stroke by comparing it with named templates. Each stroke is resampled to a
 * fixed number of points, centred and turned, so that point i of one can be compared with point i
 * of another. Templates are prepared once, in two forms, and each method uses its own: the squared
 * form for a search over turns, the unit form for a direct formula. The drawn stroke must go
 * through the same preparation as the templates it meets.
 */
#include "engine/input/StrokeLibrary.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {

using Outline = StrokeLibrary::Outline;

// A float, since it serves as a divisor for spacings and means.
constexpr float kPoints = std::tuple_size_v<Outline>;
constexpr float kWidestTurn = toRadians(45);
constexpr float kFinestTurn = toRadians(2);

float lengthOf(std::span<const Vec2> stroke) {
    float length = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
    return length;
}

/// Evenly spaced points along a stroke of some length.
Outline resample(std::span<const Vec2> stroke) {
    // There is one gap fewer than there are points.
    const float spacing = lengthOf(stroke) / (kPoints - 1);
    Outline outline;
    // The loop below stops short of the very end of the stroke, so the last point comes from this
    // fill.
    outline.fill(stroke.back());
    std::size_t next = 0;
    float walked = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const float stretch = glm::distance(stroke[i - 1], stroke[i]);
        for (; next < outline.size() && spacing * static_cast<float>(next) < walked + stretch; ++next) {
            // With a spacing of 2, 3 already walked and a stretch of 4, the points at 4 and 6 get
            // shares 0.25 and 0.75, and the one at 8 waits for the next stretch. A stretch of no
            // length places no point, so it is not divided by.
            const float share = (spacing * static_cast<float>(next) - walked) / stretch;
            outline[next] = stroke[i - 1] + (stroke[i] - stroke[i - 1]) * share;
        }
        walked += stretch;
    }
    return outline;
}

Outline turned(Outline outline, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (Vec2& point : outline) point = {point.x * c - point.y * s, point.x * s + point.y * c};
    return outline;
}

/// Centred on the origin, with its first point on the X axis.
Outline aligned(std::span<const Vec2> stroke) {
    Outline outline = resample(stroke);
    Vec2 centre{0};
    for (const Vec2& point : outline) centre += point / kPoints;
    for (Vec2& point : outline) point -= centre;
    // Measured after centring, as the angle is seen from the centre. A first point at (0, 2) lies
    // at 90 degrees and is turned back to (2, 0).
    return turned(outline, -std::atan2(outline[0].y, outline[0].x));
}

/// Stretched to fill a unit square. A nearly straight stroke stays thin, or its jitter would fill it.
Outline squared(Outline outline) {
    Vec2 low = outline[0];
    Vec2 high = outline[0];
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec2 size = high - low;
    // Each side is divided by at least a fifth of the longer one. An outline of 100 by 10 is
    // divided by 100 and 20 and becomes 1 by 0.5, and a perfectly straight one does not divide by
    // zero.
    for (Vec2& point : outline) point /= glm::max(size, 0.2f * std::max(size.x, size.y));
    return outline;
}

/// Scaled so that all its coordinates together make a vector of unit length.
Outline unit(Outline outline) {
    float squares = 0;
    for (const Vec2& point : outline) squares += glm::dot(point, point);
    // With both outlines at unit length, their dot product is a cosine, whatever size they were
    // drawn at.
    for (Vec2& point : outline) point /= std::sqrt(squares);
    return outline;
}

/// By the mean distance between like points, at the turn that a golden-section search finds best.
float plainScore(const Outline& stroke, const Outline& pattern) {
    const auto distanceAt = [&](float radians) {
        const Outline moved = turned(stroke, radians);
        float sum = 0;
        for (std::size_t i = 0; i < moved.size(); ++i) sum += glm::distance(moved[i], pattern[i]);
        return sum / kPoints;
    };
    constexpr float kGolden = 0.618034f;
    float low = -kWidestTurn;
    float high = kWidestTurn;
    // Each pass keeps about 0.618 of the range, so 90 degrees falls below 2 after eight passes.
    while (high - low > kFinestTurn) {
        const float left = high - (high - low) * kGolden;
        const float right = low + (high - low) * kGolden;
        // Drops the end beyond the worse probe, which finds the best turn if the distance has a
        // single low point in the range.
        distanceAt(left) < distanceAt(right) ? high = right : low = left;
    }
    // The divisor is half the diagonal of a unit square. A perfect match scores 1, and a mean
    // distance beyond about 0.707 scores below 0.
    return 1 - distanceAt((low + high) / 2) / std::sqrt(0.5f);
}

/// The cosine between the two vectors at the best turn, which has a closed form.
float protractorScore(const Outline& stroke, const Outline& pattern) {
    float along = 0;
    float across = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        along += glm::dot(stroke[i], pattern[i]);
        across += stroke[i].x * pattern[i].y - stroke[i].y * pattern[i].x;
    }
    // Turning the stroke by an angle a gives along * cos(a) + across * sin(a), whose maximum is
    // this length. Unlike the search above, it does not limit the turn.
    return std::hypot(along, across);
}

std::vector<Vec2> readStroke(const Node& node) {
    std::vector<Vec2> stroke;
    for (const Node& point : node.items()) {
        if (point.items().size() != 2) point.fail("a point is [x, y]");
        stroke.emplace_back(point.items()[0].number(), point.items()[1].number());
    }
    // Without length all points would coincide, and the scaling steps would divide by zero.
    if (lengthOf(stroke) == 0) node.fail("a stroke needs some length");
    return stroke;
}

}  // namespace

StrokeLibrary::StrokeLibrary(std::span<const Node> documents) {
    for (const Node& document : documents) {
        for (const auto& [name, strokes] : document.entries()) {
            for (const Node& written : strokes.items()) {
                std::vector<Vec2> stroke = readStroke(written);
                // Stores the stroke as written and then reversed, under the same name, so it can
                // be drawn from either end.
                for (int direction = 0; direction < 2; ++direction) {
                    const Outline outline = aligned(stroke);
                    templates_.push_back({name.text(), squared(outline), unit(outline)});
                    std::ranges::reverse(stroke);
                }
            }
        }
    }
}

StrokeLibrary::Match StrokeLibrary::recognise(std::span<const Vec2> stroke, Method method) const {
    Match best;
    // Also catches an empty stroke, which has no last point for the resampling to start from.
    if (lengthOf(stroke) == 0) return best;
    const bool plain = method == Method::Plain;
    const Outline outline = plain ? squared(aligned(stroke)) : unit(aligned(stroke));
    for (const Template& pattern : templates_) {
        const float score =
            plain ? plainScore(outline, pattern.squared) : protractorScore(outline, pattern.unit);
        // The empty name lets the first template in even with a negative score. On a tie the
        // earlier template stays.
        if (best.name.empty() || score > best.score) best = {pattern.name, score};
    }
    return best;
}

}  // namespace engine

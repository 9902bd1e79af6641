#include "host/render/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace host {

using engine::Vec2;

namespace {

struct Sample {
    float distanceSquared = DistanceField::kReach * DistanceField::kReach;
    /// Outlines that cross the row just left of this texel: upward ones less downward ones.
    int crossings = 0;
};

/// Only the texels within reach of an edge are visited, which is what makes a glyph quick to add.
void measure(Edge edge, std::span<Sample> samples, glm::ivec2 size) {
    const Vec2 along = edge.to - edge.from;
    if (along == Vec2(0)) return;
    const Vec2 projector = along / glm::dot(along, along);
    const glm::ivec2 low = glm::max(glm::min(edge.from, edge.to) - DistanceField::kReach, 0.f);
    const glm::ivec2 high = glm::min(glm::max(edge.from, edge.to) + DistanceField::kReach, Vec2(size - 1));

    for (int y = low.y; y <= high.y; ++y) {
        const auto row = samples.subspan(y * size.x, size.x);
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - edge.from;
            const Vec2 gap = offset - along * std::clamp(glm::dot(offset, projector), 0.f, 1.f);
            row[x].distanceSquared = std::min(row[x].distanceSquared, glm::dot(gap, gap));
        }
        const auto level = static_cast<float>(y);
        if ((edge.from.y <= level) != (edge.to.y <= level)) {
            const float crossing = edge.from.x + along.x * ((level - edge.from.y) / along.y);
            row[static_cast<int>(std::ceil(crossing))].crossings += along.y > 0 ? 1 : -1;
        }
    }
}

}  // namespace

DistanceField::DistanceField(std::span<const Edge> outline) {
    if (outline.empty()) return;
    Vec2 low = outline[0].from;
    Vec2 high = low;
    for (const Edge& edge : outline) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    corner = glm::floor(low * kResolution - kReach);
    size = glm::ivec2(glm::ceil(high * kResolution + kReach)) - corner;

    std::vector<Sample> samples(size.x * size.y);
    const Vec2 firstTexel = Vec2(corner) + 0.5f;
    for (const Edge& edge : outline) {
        measure({edge.from * kResolution - firstTexel, edge.to * kResolution - firstTexel}, samples, size);
    }

    int winding = 0;  // Loops are closed, so it is back at 0 by the end of each row.
    for (const Sample& sample : samples) {
        winding += sample.crossings;
        const float depth = std::sqrt(sample.distanceSquared) / (winding != 0 ? kReach : -kReach);
        texels.push_back((1 + depth) / 2);
    }
}

}  // namespace host

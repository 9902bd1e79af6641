/*
 * Sizes a chart for each patch by how fine its prop's light must be, and packs the charts onto
 * shelves that fill from left to right. A fresh layout picks one coarseness for all props, empties
 * the shelves and then goes the same way as a later extension, which keeps that coarseness. Rows
 * once given to a shelf come back only with the next fresh layout.
 */
#include "host/render/bake/Atlas.h"

#include <algorithm>

namespace host {

namespace {

constexpr int kTexelBudget = 260'000;
constexpr int kLargestChart = 220;
constexpr int kPlainRows = 2;  ///< Kept for the default chart.
constexpr float kRoomTexel = 0.036f;

/// A surface needs fine texels only where small things stand on it: a keypad's plate, but not a book.
float texelFor(const Prop& prop, std::span<Prop* const> all) {
    const float own = diagonal(prop.bounds);
    const Bounds near = grown(prop.bounds, 0.01f);
    float smallest = own;
    for (const Prop* other : all) {
        if (overlap(near, other->bounds)) smallest = std::min(smallest, diagonal(other->bounds));
    }
    // A prop of diagonal 0.9 touched by one of 0.14 gets max(0.02, 0.01) = 0.02; alone it would
    // get 0.129, cut to 0.036.
    return std::clamp(std::max(smallest / 7, own / 90), 0.001f, kRoomTexel);
}

glm::ivec2 sizeOf(const Prop& prop, const engine::Patch& patch, float texel) {
    const glm::mat3 turn(prop.pose);
    const Vec2 stretch(glm::length(turn * patch.alongU), glm::length(turn * patch.alongV));
    // One more texel than there are steps, as the rim runs through texel centres: a side of 0.36
    // at 0.036 takes 11.
    return glm::clamp(glm::round((patch.high - patch.low) * stretch / texel) + 1.f, Vec2(2),
                      Vec2(kLargestChart));
}

}  // namespace

void Atlas::layOut(std::span<Prop* const> props) {
    std::vector<float> texels;
    for (const Prop* prop : props) texels.push_back(texelFor(*prop, props));
    const auto total = [&] {
        long sum = 0;
        for (std::size_t i = 0; i < props.size(); ++i) {
            for (const engine::Patch& patch : props[i]->model->fine.patches) {
                const glm::ivec2 size = sizeOf(*props[i], patch, texels[i] * coarseness_);
                sum += size.x * size.y;
            }
        }
        return sum;
    };
    constexpr float kFinest = 0.6f, kCoarsest = 20;
    // Counts the charts' own texels, not the gaps on shelves, and gives up near 20 even if still
    // over budget.
    for (coarseness_ = kFinest; coarseness_ < kCoarsest && total() > kTexelBudget;) coarseness_ *= 1.1f;

    shelves_.clear();
    nextRow_ = kPlainRows;
    // Extending skips props that have charts, so the old ones must go first.
    for (Prop* prop : props) prop->charts.clear();
    extend(props);
}

bool Atlas::extend(std::span<Prop* const> props) {
    bool fitted = true;
    for (Prop* prop : props) {
        if (!prop->charts.empty()) continue;
        const float texel = texelFor(*prop, props) * coarseness_;
        for (const engine::Patch& patch : prop->model->fine.patches) {
            const std::optional<Chart> chart = place(sizeOf(*prop, patch, texel));
            fitted &= chart.has_value();
            // A patch without room gets the default chart, so charts stay in step with patches.
            prop->charts.push_back(chart.value_or(Chart{}));
        }
        prop->stale = true;
    }
    return fitted;
}

std::optional<Chart> Atlas::place(glm::ivec2 size) {
    // The heights of shelves grow by halves, so that few of them stand nearly empty.
    int height = 2;
    while (height < size.y) height += std::max(1, height / 2);
    // Still high enough, since no chart is larger than this.
    height = std::min(height, kLargestChart);

    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= kAtlasSize; });
    if (shelf == shelves_.end()) {
        if (nextRow_ + height > kAtlasSize) return std::nullopt;
        shelf = shelves_.insert(shelves_.begin(), {nextRow_, height, 0});
        nextRow_ += height;
    }
    shelf->used += size.x;
    return Chart{shelf->used - size.x, shelf->y, size.x, size.y};
}

}  // namespace host

#include "host/render/patterns/PatternCache.h"

#include <algorithm>

#include "engine/visual/Material.h"
#include "host/render/WorkPlace.h"

namespace host {

using engine::Vec2;

namespace {

std::uint8_t toByte(float level) { return static_cast<std::uint8_t>(std::clamp(level + 0.5f, 0.f, 255.f)); }

/// Every level, from the largest.
std::vector<Bitmap> paint(const Swatch& swatch) {
    const auto [paintSpot, size] = recipeOf(swatch.pattern.kind);
    std::vector<Bitmap> levels;
    std::vector<Bitmap::Pixel>& pixels = levels.emplace_back(size, size).pixels;
    const auto paintRow = [&](int y, std::vector<float>& heights) {
        for (int x = 0; x < size; ++x) {
            const Spot spot = paintSpot((Vec2(x, y) + 0.5f) / static_cast<float>(size), swatch);
            pixels[y * size + x] = {toByte(spot.shade * 128), toByte(spot.second * 255), 0, 0};
            heights[x] = spot.height;
        }
    };

    // A slope needs the heights on either side, and the pattern repeats: the rows around the one in hand
    // are kept, and the first for the last, rather than the heights of all. The last row is painted twice.
    std::vector<float> above(size), row(size), below(size);
    paintRow(size - 1, above);
    paintRow(0, row);
    const std::vector<float> first = row;
    const int mask = size - 1;
    for (int y = 0; y < size; ++y) {
        if (y + 1 < size) {
            paintRow(y + 1, below);
        } else {
            below = first;
        }
        for (int x = 0; x < size; ++x) {
            const Vec2 rise(row[(x + 1) & mask] - row[(x - 1) & mask], (below[x] - above[x]) / swatch.aspect);
            const Vec2 slope = rise * (size / 2 / PatternCache::kSteepest);
            pixels[y * size + x].b = toByte(128 + 127 * slope.x);
            pixels[y * size + x].a = toByte(128 + 127 * slope.y);
        }
        std::swap(above, row);
        std::swap(row, below);
    }
    while (levels.back().width > 1) levels.push_back(levels.back().halved());
    return levels;
}

gl::Texture upload(const std::vector<Bitmap>& levels) {
    gl::Texture texture(levels[0].width, levels[0].height, GL_RGBA8, true);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        texture.writeLevel(static_cast<int>(level), levels[level].pixels.data());
    }
    texture.setWrap(GL_REPEAT);
    // Blending two levels would double the cost of the fetch without a graphics card.
    texture.setFilter(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    return texture;
}

}  // namespace

Swatch PatternCache::swatchOf(const engine::Material& material) {
    if (material.pattern.kind == engine::Pattern::Kind::None) return {};
    return {material.pattern, material.size.y / material.size.x};
}

const gl::Texture& PatternCache::texture(const engine::Material& material) {
    return texture(swatchOf(material));
}

const gl::Texture& PatternCache::texture(const Swatch& swatch) {
    Entry& entry = entries_[swatch];
    entry.used = true;
    if (entry.texture) return *entry.texture;
    if (swatch == Swatch{}) return entry.texture.emplace(upload(paint(swatch)));

    if (!entry.painting.valid()) {
        entry.painting = std::async(
            std::launch::async, [swatch] { return inTurn(Line::kPainting, [&] { return paint(swatch); }); });
    }
    if (!isDone(entry.painting)) return texture(Swatch{});
    return collect(entry);
}

const gl::Texture& PatternCache::collect(Entry& entry) {
    return entry.texture.emplace(upload(entry.painting.get()));
}

void PatternCache::uploadPainted() {
    for (auto& [swatch, entry] : entries_) {
        if (isDone(entry.painting)) collect(entry);
    }
}

void PatternCache::finish() {
    for (auto& [swatch, entry] : entries_) {
        if (entry.painting.valid()) collect(entry);
    }
}

void PatternCache::finish(const engine::Material& material) {
    const Swatch swatch = swatchOf(material);
    texture(swatch);
    Entry& entry = entries_.at(swatch);
    if (entry.painting.valid()) collect(entry);
}

void PatternCache::forgetUses() {
    for (auto& [swatch, entry] : entries_) entry.used = false;
}

void PatternCache::dropUnused() {
    // A pattern that was painted for a material which no frame has drawn since goes too, or its levels
    // would wait in memory for good. One still being painted waits for the next time, not to hold this up.
    std::erase_if(entries_, [](const auto& pair) {
        const Entry& entry = pair.second;
        return !entry.used && (entry.texture || isDone(entry.painting));
    });
}

}  // namespace host

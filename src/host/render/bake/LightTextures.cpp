#include "host/render/bake/LightTextures.h"

#include <algorithm>
#include <bit>

namespace host {
namespace {

/// The fewest rows that the textures have.
constexpr int kFewestRows = 128;

}  // namespace

void LightTextures::clear() {
    for (auto& layer : shown_) layer = {};
    textures_.clear();
    fit(1);
}

void LightTextures::fit(int rows) {
    const int held = textures_.empty() ? 0 : textures_[0].height();
    if (rows <= held) return;
    // A software rasteriser compiles its shaders anew for a texture whose side is not a power of two,
    // where it is one, so the sides stay powers of two, and growing is no reason to compile.
    const int height = std::min(
        static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(rows, kFewestRows)))), kAtlasSize);
    textures_.clear();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        shown_[i].resize(static_cast<std::size_t>(height) * kAtlasSize, Lightmap::kUnbaked[i]);
        textures_.emplace_back(kAtlasSize, height, GL_RGBA8);
        textures_.back().write(shown_[i].data(), GL_RGBA);
    }
}

void LightTextures::blend(std::span<const Lightmap::Developed> targets, float share) {
    const int weight = static_cast<int>(share * 256);
    int firstRow = kAtlasSize, endRow = 0;
    for (const auto& [chart, target] : targets) {
        fit(chart.y + chart.height);
        firstRow = std::min(firstRow, chart.y);
        endRow = std::max(endRow, chart.y + chart.height);
        for (std::size_t layer = 0; layer < shown_.size(); ++layer) {
            for (int row = 0; row < chart.height; ++row) {
                const Bitmap::Pixel* from = &target[layer][static_cast<std::size_t>(row) * chart.width];
                for (Bitmap::Pixel& pixel : std::span(&shown_[layer][chart.indexOf(0, row)], chart.width)) {
                    pixel = (glm::ivec4(pixel) * (256 - weight) + glm::ivec4(*from++) * weight) >> 8;
                }
            }
        }
    }
    if (firstRow < endRow) upload(firstRow, endRow);
}

void LightTextures::bind(int firstUnit) const {
    for (const gl::Texture& texture : textures_) texture.bind(firstUnit++);
}

void LightTextures::upload(int firstRow, int endRow) {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        textures_[i].write(0, firstRow, kAtlasSize, endRow - firstRow, &shown_[i][firstRow * kAtlasSize],
                           GL_RGBA);
    }
}

}  // namespace host

#include "host/render/bake/LightTextures.h"

#include <algorithm>

namespace host {

LightTextures::LightTextures() {
    for (std::size_t i = 0; i < shown_.size(); ++i) textures_.emplace_back(kAtlasSize, kAtlasSize, GL_RGBA8);
    clear();
}

void LightTextures::clear() {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        shown_[i] = {};
        const std::vector<Bitmap::Pixel> even(kAtlasSize * kAtlasSize, Lightmap::kUnbaked[i]);
        textures_[i].write(even.data(), GL_RGBA);
    }
}

void LightTextures::blend(const Lightmap::Layers& target, std::span<const Chart> charts, float share) {
    for (std::size_t i = 0; i < shown_.size(); ++i) shown_[i].resize(target[i].size(), Lightmap::kUnbaked[i]);
    const int weight = static_cast<int>(share * 256);
    int firstRow = kAtlasSize, endRow = 0;
    for (const Chart& chart : charts) {
        firstRow = std::min(firstRow, chart.y);
        endRow = std::max(endRow, chart.y + chart.height);
        for (std::size_t layer = 0; layer < shown_.size(); ++layer) {
            for (int row = 0; row < chart.height; ++row) {
                const Bitmap::Pixel* from = &target[layer][chart.indexOf(0, row)];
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

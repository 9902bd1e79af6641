#include "host/render/bake/LightTextures.h"

#include <algorithm>
#include <bit>

namespace host {
namespace {

/// The fewest rows that the textures have.
constexpr int kFewestRows = 128;
/// How many rows are read back and written at once: few calls, and little memory.
constexpr int kBandRows = 32;

/// Whole rows of one layer of the atlas, on their way from a texture and back.
class Band {
public:
    Band() : pixels_(static_cast<std::size_t>(kBandRows) * kAtlasSize) {}

    /// Takes the rows from `firstRow`, and none from `endRow` on.
    void moveTo(int firstRow, int endRow) {
        first_ = firstRow;
        rows_ = std::min(kBandRows, endRow - firstRow);
    }
    void readFrom(const gl::Texture& texture) { texture.readRows(first_, rows_, pixels_.data()); }
    void fill(Bitmap::Pixel pixel) { std::ranges::fill(pixels_, pixel); }
    void writeTo(gl::Texture& texture) const {
        texture.write(0, first_, kAtlasSize, rows_, pixels_.data(), GL_RGBA);
    }

    /// Moves the chart's rows in the band that share of the way toward `target`, its layer's new light.
    void blend(const Chart& chart, const std::vector<Bitmap::Pixel>& target, int weightOf256) {
        const int end = std::min(chart.y + chart.height, first_ + rows_);
        for (int row = std::max(chart.y, first_); row < end; ++row) {
            const Bitmap::Pixel* to = &target[static_cast<std::size_t>(row - chart.y) * chart.width];
            Bitmap::Pixel* shown = &pixels_[static_cast<std::size_t>(row - first_) * kAtlasSize + chart.x];
            for (Bitmap::Pixel& pixel : std::span(shown, chart.width)) {
                pixel = (glm::ivec4(pixel) * (256 - weightOf256) + glm::ivec4(*to++) * weightOf256) >> 8;
            }
        }
    }

private:
    int first_ = 0;
    int rows_ = 0;
    std::vector<Bitmap::Pixel> pixels_;
};

}  // namespace

void LightTextures::clear() {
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
    Band band;
    for (std::size_t layer = 0; layer < Lightmap::kUnbaked.size(); ++layer) {
        gl::Texture grown(kAtlasSize, height, GL_RGBA8);
        for (int first = 0; first < height; first += kBandRows) {
            band.moveTo(first, height);
            if (first < held) {
                band.readFrom(textures_[layer]);
            } else {
                band.fill(Lightmap::kUnbaked[layer]);
            }
            band.writeTo(grown);
        }
        // The old texture goes before the next is made.
        if (held > 0) {
            textures_[layer] = std::move(grown);
        } else {
            textures_.push_back(std::move(grown));
        }
    }
}

void LightTextures::blend(std::span<const Lightmap::Developed> targets, float share) {
    int endRow = 0;
    for (const auto& [chart, layers] : targets) endRow = std::max(endRow, chart.y + chart.height);
    fit(endRow);

    std::vector<std::vector<const Lightmap::Developed*>> chartsInBand((endRow + kBandRows - 1) / kBandRows);
    for (const Lightmap::Developed& target : targets) {
        const Chart& chart = target.chart;
        for (int band = chart.y / kBandRows; band * kBandRows < chart.y + chart.height; ++band) {
            chartsInBand[band].push_back(&target);
        }
    }

    const int weight = static_cast<int>(share * 256);
    Band band;
    for (std::size_t layer = 0; layer < textures_.size(); ++layer) {
        for (std::size_t index = 0; index < chartsInBand.size(); ++index) {
            if (chartsInBand[index].empty()) continue;
            band.moveTo(static_cast<int>(index) * kBandRows, endRow);
            band.readFrom(textures_[layer]);
            for (const Lightmap::Developed* target : chartsInBand[index]) {
                band.blend(target->chart, target->layers[layer], weight);
            }
            band.writeTo(textures_[layer]);
        }
    }
}

void LightTextures::bind(int firstUnit) const {
    for (const gl::Texture& texture : textures_) texture.bind(firstUnit++);
}

}  // namespace host

#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "host/render/bake/Chart.h"
#include "host/render/gl/Bitmap.h"
#include "host/render/scene/Lamp.h"

namespace host {

/// The baked light in memory. It holds what each texel sees, not its final colour, so that scripts can
/// change the ambient light and the lamps at no cost.
struct Lightmap {
    static constexpr float kBrightestBounce = 1.5f;

    /// Light in three bytes, up to more than any glow or bounce. It is held by its root, as the shader
    /// reads the bounce, so that dim light keeps its finer steps.
    class Packed {
    public:
        Packed(Vec3 light = Vec3(0)) : root_(glm::sqrt(glm::clamp(light / kMost, 0.f, 1.f)) * 255.f + 0.5f) {}
        Vec3 light() const {
            const Vec3 root = Vec3(root_) / 255.f;
            return root * root * kMost;
        }

    private:
        static constexpr float kMost = 2;
        glm::u8vec3 root_;
    };

    /// What the rays of one texel found, with their noise.
    struct Texel {
        std::array<std::uint8_t, kBakedLampsPerMesh> lampsSeen{};
        Packed glow;    ///< The lamps' light that it throws back.
        Packed bounce;  ///< What it gets of that from others.
        std::uint8_t openness = 255;
        bool buried = true;  ///< Inside something else, so that its rays say nothing.
    };
    static_assert(sizeof(Texel) == 16, "the atlas holds a million of them");

    /// As the shader reads it: the root of the bounce with the openness, then four lamps, and four more.
    using Layers = std::array<std::vector<Bitmap::Pixel>, 3>;
    static constexpr std::array<Bitmap::Pixel, 3> kUnbaked{
        {{0, 0, 0, 255}, Bitmap::Pixel(255), Bitmap::Pixel(255)}};

    /// A chart's new layers, a row of the chart after another.
    struct Developed {
        Chart chart;
        Layers layers;
    };

    std::vector<Texel> texels;

    /// Makes room for so many rows of the atlas.
    void grow(int rows);
    /// Turns a chart's texels into layers: fills in the buried ones and smooths out the noise.
    Developed develop(const Chart& chart) const;
};

}  // namespace host

#pragma once

#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "host/render/gl/Viewport.h"

namespace host {

/// A picture in memory, with straight alpha. As in OpenGL, the bottom row comes first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap(int width, int height);

    /// A file that is not a whole image is a DataError that names it.
    static Bitmap load(const std::filesystem::path& file);
    /// What has been drawn to that part of the bound framebuffer, made opaque.
    static Bitmap capture(Viewport area);

    /// Writes a PNG file, or throws a HostError.
    void save(const std::filesystem::path& file) const;

    /// Gives each clear pixel the colour of the visible ones near it. Filtering blends clear pixels in,
    /// and their usual black would show as a dark fringe.
    void bleedColors();

    /// The next level of a texture: half the size, rounded down, each pixel the mean of those under it.
    /// With `linearLight` the colours are sRGB and averaged as light.
    Bitmap halved(bool linearLight = false) const;
    /// Stretched or squeezed to that size, each pixel mixed from the four nearest.
    Bitmap resized(int newWidth, int newHeight) const;

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;

    bool operator==(const Bitmap&) const = default;
};

}  // namespace host

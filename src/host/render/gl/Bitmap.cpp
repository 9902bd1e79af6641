/*
 * Reads, writes, shrinks and touches up images held as RGBA bytes with the bottom row first, as
 * OpenGL orders them. SDL keeps the top row first, so loading and saving both turn the rows over,
 * while a capture from the screen needs no turning. Scaling makes new bitmaps; only the bleeding
 * of colours changes one in place, working through ever smaller copies. Failures to load or save
 * are thrown as errors that name the file.
 */
#include "host/render/gl/Bitmap.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/data/Node.h"
#include "host/HostError.h"

namespace host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* gone) { SDL_FreeSurface(gone); })>;

/// A surface keeps its top row first.
void* rowFromBottom(const SDL_Surface& surface, int y) {
    // Goes by the pitch, as a surface's rows may be padded beyond their pixels.
    return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

/// Half the size. A pixel has the mean colour of the visible ones below it, and is clear if none is.
Bitmap visibleHalved(const Bitmap& whole) {
    // Rounded up, so that `x / 2` in `bleedColors` stays inside: of 5 columns the last, 4, finds
    // column 2 of 3.
    Bitmap half((whole.width + 1) / 2, (whole.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            glm::uvec4 sum{0};
            for (int corner = 0; corner < 4; ++corner) {
                const glm::uvec4 pixel = whole.at(std::min(2 * x + corner % 2, whole.width - 1),
                                                  std::min(2 * y + corner / 2, whole.height - 1));
                // Weighted by alpha, so clear pixels add no colour.
                sum += glm::uvec4(glm::uvec3(pixel) * pixel.a, pixel.a);
            }
            // Alpha rounds up, as a faint pixel must not become clear: a lone alpha of 1 gives (1
            // + 3) / 4 = 1.
            if (sum.a > 0) half.at(x, y) = Bitmap::Pixel(glm::uvec3(sum) / sum.a, (sum.a + 3) / 4);
        }
    }
    return half;
}

/// From an sRGB byte to linear light, and back.
const std::array<float, 256> kLinear = [] {
    std::array<float, 256> linear{};
    for (int i = 0; i < 256; ++i) {
        const float value = i / 255.f;
        linear[i] = value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    }
    return linear;
}();

std::uint8_t toSrgbByte(float linear) {
    const float value = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5f, 0.f, 255.f));
}

}  // namespace

// Starts clear, which `visibleHalved` relies on for pixels it leaves alone.
Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(width * height, Pixel(0)) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()));
    // This format has its bytes in the order R, G, B, A on any machine, as the copy below needs. A
    // failed conversion leaves the pointer null, so one check covers both steps.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw engine::DataError(file.string() + ": damaged image (" + SDL_GetError() + ")");

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(static_cast<const Pixel*>(rowFromBottom(*surface, y)), bitmap.width, &bitmap.at(0, y));
    }
    return bitmap;
}

// Reads from the framebuffer bound for reading, so a GL context must be current.
Bitmap Bitmap::capture(Viewport area) {
    Bitmap bitmap(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // What drawing left in the alpha would make the picture partly clear.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // Without a surface the loop is skipped, and the check below reports it together with failed
    // writes.
    for (int y = 0; surface && y < height; ++y) {
        std::copy_n(&pixels[y * width], width, static_cast<Pixel*>(rowFromBottom(*surface, y)));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw HostError("cannot write " + file.string() + " (" + SDL_GetError() + ")");
    }
}

// Mixes the four nearest pixels. From 4 columns to 2, column 0 reads from 0.5, midway between the
// first two.
Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Bitmap result(newWidth, newHeight);
    const glm::vec2 scale(static_cast<float>(width) / newWidth, static_cast<float>(height) / newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Pixel centres line up, and the edges hold.
            const glm::vec2 from = glm::max((glm::vec2(x, y) + 0.5f) * scale - 0.5f, glm::vec2(0));
            const glm::ivec2 low(from);
            const glm::ivec2 high = glm::min(low + 1, glm::ivec2(width - 1, height - 1));
            const glm::vec2 share = from - glm::vec2(low);
            const glm::vec4 bottom =
                glm::mix(glm::vec4(at(low.x, low.y)), glm::vec4(at(high.x, low.y)), share.x);
            const glm::vec4 top =
                glm::mix(glm::vec4(at(low.x, high.y)), glm::vec4(at(high.x, high.y)), share.x);
            result.at(x, y) = Pixel(glm::mix(bottom, top, share.y) + 0.5f);
        }
    }
    return result;
}

Bitmap Bitmap::halved(bool linearLight) const {
    // Rounded down but at least 1, as the sizes of mipmaps go. Along a side of one pixel, that
    // pixel is read twice.
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            std::array<Pixel, 4> under;
            for (int corner = 0; corner < 4; ++corner) {
                under[corner] =
                    at(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
            }
            // Starting at 2 rounds the division by four to the nearest.
            glm::uvec4 sum(2);
            for (const Pixel& pixel : under) sum += pixel;
            Pixel& mean = half.at(x, y) = Pixel(sum / 4u);
            if (!linearLight) continue;
            // Averages light instead of bytes: two black and two white pixels give 188, where the
            // plain mean is 128. Alpha keeps the plain mean.
            for (int channel = 0; channel < 3; ++channel) {
                float light = 0;
                for (const Pixel& pixel : under) light += kLinear[pixel[channel]];
                mean[channel] = toSrgbByte(light / 4);
            }
        }
    }
    return half;
}

// Gives clear pixels the colour of visible ones nearby, so that filtering across an edge brings in
// no foreign colour. The half-size copy is filled first, so wide gaps take their colour from
// coarser copies. It ends at a single pixel or where nothing is clear; a wholly clear image turns
// black.
void Bitmap::bleedColors() {
    if (pixels.size() == 1 || std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a > 0; })) return;
    Bitmap half = visibleHalved(*this);
    half.bleedColors();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a > 0) continue;
            at(x, y) = half.at(x / 2, y / 2);
            // The copied pixel brought its alpha along, and would show.
            at(x, y).a = 0;
        }
    }
}

}  // namespace host

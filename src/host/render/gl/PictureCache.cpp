#include "host/render/gl/PictureCache.h"

#include <algorithm>

#include "host/render/gl/Bitmap.h"

namespace host {
namespace {

/// About a minute: long enough that looking away from a wall does not unload it.
constexpr long kFramesKept = 3600;

}  // namespace

const gl::Texture& PictureCache::texture(const engine::PictureFile& picture, Sampling sampling) {
    return use(picture, sampling).texture;
}

bool PictureCache::isOpaque(const engine::PictureFile& picture) { return use(picture, {}).opaque; }

PictureCache::Entry PictureCache::load(const std::string& path, Sampling sampling) {
    Bitmap bitmap = Bitmap::load(path);
    bitmap.bleedColors();
    gl::Texture texture(bitmap.width, bitmap.height, sampling.linearLight ? GL_SRGB8_ALPHA8 : GL_RGBA8, true);
    texture.write(bitmap.pixels.data(), GL_RGBA);
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel.a == 255; });
    // Made here: the driver would make them with draws, and wait for the frame in hand to end first.
    for (int level = 1; bitmap.width > 1 || bitmap.height > 1; ++level) {
        bitmap = bitmap.halved(sampling.linearLight);
        texture.writeLevel(level, bitmap.pixels.data());
    }
    if (sampling.repeat) texture.setWrap(GL_REPEAT);
    return {std::move(texture), opaque};
}

const PictureCache::Entry& PictureCache::use(const engine::PictureFile& picture, Sampling sampling) {
    auto& entries = entries_[sampling];
    auto entry = entries.find(picture.path);
    if (entry == entries.end()) entry = entries.emplace(picture.path, load(picture.path, sampling)).first;
    entry->second.lastUse = frame_;
    return entry->second;
}

void PictureCache::endFrame() {
    ++frame_;
    dropOlderThan(kFramesKept);
}

void PictureCache::dropAllBut(const std::set<std::string>& paths) {
    for (auto& [sampling, entries] : entries_) {
        std::erase_if(entries, [&](const auto& entry) { return !paths.contains(entry.first); });
    }
}

void PictureCache::dropOlderThan(long frames) {
    for (auto& [sampling, entries] : entries_) {
        std::erase_if(entries, [&](const auto& entry) { return frame_ - entry.second.lastUse > frames; });
    }
}

}  // namespace host

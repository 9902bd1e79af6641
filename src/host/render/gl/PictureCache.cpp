#include "host/render/gl/PictureCache.h"

#include "host/render/gl/Bitmap.h"

namespace host {
namespace {

/// About a minute: long enough that looking away from a wall does not unload it.
constexpr long kFramesKept = 3600;

gl::Texture upload(const std::string& path, Sampling sampling) {
    Bitmap bitmap = Bitmap::load(path);
    bitmap.bleedColors();
    gl::Texture texture(bitmap.width, bitmap.height, sampling.linearLight ? GL_SRGB8_ALPHA8 : GL_RGBA8, true);
    texture.write(bitmap.pixels.data(), GL_RGBA);
    texture.makeMipmaps();
    if (sampling.repeat) texture.setWrap(GL_REPEAT);
    return texture;
}

}  // namespace

const gl::Texture& PictureCache::texture(const engine::PictureFile& picture, Sampling sampling) {
    auto& entries = entries_[sampling];
    auto entry = entries.find(picture.path);
    if (entry == entries.end())
        entry = entries.emplace(picture.path, Entry{upload(picture.path, sampling)}).first;
    entry->second.lastUse = frame_;
    return entry->second.texture;
}

void PictureCache::endFrame() {
    ++frame_;
    for (auto& [sampling, entries] : entries_) {
        std::erase_if(entries,
                      [&](const auto& entry) { return frame_ - entry.second.lastUse > kFramesKept; });
    }
}

}  // namespace host

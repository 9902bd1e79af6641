/*
 * Turns picture files into mip-mapped textures in two steps. The decode step does the file and
 * pixel work without OpenGL, so prefetch can run it on other threads, and upload then needs the
 * current context. Both meet in use, which takes a prefetched result if there is one, decodes on
 * the spot if not, and stamps the entry with the frame counter by which old textures are dropped.
 */
#include "host/render/gl/PictureCache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "host/render/WorkPlace.h"
#include "host/render/gl/Bitmap.h"

namespace host {
namespace {

/// About a minute: long enough that looking away from a wall does not unload it.
constexpr long kFramesKept = 3600;

/// The next power of two, unless that is much larger than the one before.
int powerOfTwoNear(int side) {
    // The power above is taken if it is at most one and a half times the side: 100 becomes 128, as
    // 256 <= 300, but 80 becomes 64, as 256 > 240.
    const int above = static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
    return 2 * above <= 3 * side ? above : above / 2;
}

}  // namespace

const gl::Texture& PictureCache::texture(const engine::PictureFile& picture, Sampling sampling) {
    return use(picture, sampling).texture;
}

bool PictureCache::isOpaque(const engine::PictureFile& picture) { return use(picture, {}).opaque; }

PictureCache::Decoded PictureCache::decode(const std::string& path, Sampling sampling) {
    Bitmap bitmap = Bitmap::load(path);
    // Must come before the resizing and halving, which mix neighbouring pixels.
    bitmap.bleedColors();
    if (sampling.powerOfTwoSides)
        bitmap = bitmap.resized(powerOfTwoNear(bitmap.width), powerOfTwoNear(bitmap.height));
    Decoded decoded{.opaque = std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel.a == 255; })};
    // Made here: the driver would make them with draws, and wait for the frame in hand to end first.
    while (bitmap.width > 1 || bitmap.height > 1) {
        Bitmap smaller = bitmap.halved(sampling.linearLight);
        // Stores the present level and goes on with the smaller one, so levels run from largest to
        // smallest: 4x4, 2x2, then 1x1 after the loop.
        decoded.levels.push_back(std::exchange(bitmap, std::move(smaller)));
    }
    decoded.levels.push_back(std::move(bitmap));
    return decoded;
}

PictureCache::Entry PictureCache::upload(const Decoded& decoded, Sampling sampling) {
    const Bitmap& top = decoded.levels.front();
    gl::Texture texture(top.width, top.height, sampling.linearLight ? GL_SRGB8_ALPHA8 : GL_RGBA8, true);
    texture.write(top.pixels.data(), GL_RGBA);
    for (int level = 1; level < std::ssize(decoded.levels); ++level) {
        texture.writeLevel(level, decoded.levels[level].pixels.data());
    }
    if (sampling.repeat) texture.setWrap(GL_REPEAT);
    return {std::move(texture), decoded.opaque};
}

void PictureCache::prefetch(const std::vector<std::pair<std::string, Sampling>>& pictures) {
    for (const auto& [path, sampling] : pictures) {
        if (entries_[sampling].contains(path) || reading_.contains({sampling, path})) continue;
        // Path and sampling are captured by value, as the task can outlive the list it was started
        // from.
        reading_.emplace(std::pair(sampling, path), std::async(std::launch::async, [path, sampling] {
                             return inTurn(Line::kReading, [&] { return decode(path, sampling); });
                         }));
    }
}

bool PictureCache::isReady(const engine::PictureFile& picture, Sampling sampling) const {
    const auto read = reading_.find({sampling, picture.path});
    return read == reading_.end() || isDone(read->second);
}

const PictureCache::Entry& PictureCache::use(const engine::PictureFile& picture, Sampling sampling) {
    auto& entries = entries_[sampling];
    auto entry = entries.find(picture.path);
    if (entry == entries.end()) {
        const auto read = reading_.find({sampling, picture.path});
        if (read == reading_.end()) {
            entry = entries.emplace(picture.path, upload(decode(picture.path, sampling), sampling)).first;
        } else {
            entry = entries.emplace(picture.path, upload(read->second.get(), sampling)).first;
            reading_.erase(read);
        }
    }
    entry->second.lastUse = frame_;
    return entry->second;
}

void PictureCache::endFrame() {
    // Counting comes first, so a texture used in the frame just ended is already 1 old.
    ++frame_;
    dropOlderThan(kFramesKept);
}

void PictureCache::dropAllBut(const std::set<std::string>& paths) {
    for (auto& [sampling, entries] : entries_) {
        std::erase_if(entries, [&](const auto& entry) { return !paths.contains(entry.first); });
    }
    // So do those read for a room before and never shown; one still being read waits for the next time.
    std::erase_if(reading_, [&](const auto& read) {
        // Destroying the future of an unfinished std::async task would block until it ends, so
        // only finished ones are erased.
        return !paths.contains(read.first.second) && isDone(read.second);
    });
}

void PictureCache::dropOlderThan(long frames) {
    for (auto& [sampling, entries] : entries_) {
        // With a limit of 0, a texture stamped in this frame has age 0 and stays, while one from
        // the frame before has age 1 and goes.
        std::erase_if(entries, [&](const auto& entry) { return frame_ - entry.second.lastUse > frames; });
    }
}

}  // namespace host

#pragma once

#include <compare>
#include <future>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/visual/Picture.h"
#include "host/render/gl/Bitmap.h"
#include "host/render/gl/Texture.h"

namespace host {

/// How a picture is to be sampled.
struct Sampling {
    bool repeat = false;
    /// The shader reads linear light rather than the file's sRGB numbers.
    bool linearLight = false;
    /// Resampled so that each side is a power of two. A software rasteriser compiles its shaders anew
    /// for each kind of texture that they read, and such sides make one kind of all pictures.
    bool powerOfTwoSides = false;

    auto operator<=>(const Sampling&) const = default;
};

/// The mip-mapped textures of the pictures in use. Alpha is straight, and v runs from the bottom up.
class PictureCache {
public:
    /// Reads the file at first use, which changes the texture bound to unit 0. A damaged file is a
    /// DataError. The reference holds until the next endFrame.
    const gl::Texture& texture(const engine::PictureFile& picture, Sampling sampling = {});

    /// Starts to read these files on other threads, so that their first use waits only for what is left.
    void prefetch(const std::vector<std::pair<std::string, Sampling>>& pictures);

    /// Whether its first use would not wait for the file to be read.
    bool isReady(const engine::PictureFile& picture, Sampling sampling) const;

    /// Whether nothing shows through the picture anywhere. It is read as for `texture`.
    bool isOpaque(const engine::PictureFile& picture);

    /// Frees the textures that no frame has asked for in a long while.
    void endFrame();
    /// Frees those that the frame being drawn has not asked for.
    void dropUnused() { dropOlderThan(0); }
    /// Frees those of other files, and what has been read of them.
    void dropAllBut(const std::set<std::string>& paths);

private:
    struct Entry {
        gl::Texture texture;
        bool opaque = false;
        long lastUse = 0;
    };

    /// A file read and its smaller levels made, which needs no OpenGL.
    struct Decoded {
        std::vector<Bitmap> levels;
        bool opaque = false;
    };

    static Decoded decode(const std::string& path, Sampling sampling);
    static Entry upload(const Decoded& decoded, Sampling sampling);
    void dropOlderThan(long frames);
    const Entry& use(const engine::PictureFile& picture, Sampling sampling);

    std::map<Sampling, std::map<std::string, Entry>> entries_;
    std::map<std::pair<Sampling, std::string>, std::future<Decoded>> reading_;
    long frame_ = 0;
};

}  // namespace host

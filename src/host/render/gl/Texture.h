#pragma once

#include <atomic>
#include <cstdint>

#include "host/render/gl/Handle.h"

namespace host::gl {

/// A two-dimensional texture. It starts out filtered linearly, and clamped at its edges.
class Texture : public Handle<glGenTextures, glDeleteTextures> {
public:
    /// `format` is a sized one, such as GL_RGBA8. With `mipmaps` it has room for every smaller level.
    Texture(int width, int height, GLenum format, bool mipmaps = false);

    int width() const { return width_; }
    int height() const { return height_; }

    void bind(int unit = 0) const;

    // Each of these leaves it bound to unit 0.
    void write(const void* pixels, GLenum channels, GLenum type = GL_UNSIGNED_BYTE);
    void write(int x, int y, int width, int height, const void* pixels, GLenum channels,
               GLenum type = GL_UNSIGNED_BYTE);
    /// RGBA bytes for a smaller level, `level` times halved and rounded down.
    void writeLevel(int level, const void* pixels);
    /// RGBA bytes of whole rows, from the largest level. What is bound to draw to stays so.
    void readRows(int firstRow, int rows, void* pixels) const;
    void setFilter(GLenum shrinking, GLenum growing);
    void setWrap(GLenum wrap);

    /// How many writes all textures have had: what a frame reads may have changed when this has.
    static std::uint64_t writes() { return writes_; }

private:
    static inline std::atomic<std::uint64_t> writes_ = 0;

    int width_;
    int height_;
};

}  // namespace host::gl

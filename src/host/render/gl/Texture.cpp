/*
 * Makes a 2D texture and moves pixels in and out of it. GL acts on whatever is bound, so the
 * writes and the filter and wrap setters first bind the texture to unit 0, while `readRows` goes
 * through a framebuffer. Writes also raise a counter that all textures share; changes of filter or
 * wrap do not.
 */
#include "host/render/gl/Texture.h"

#include <algorithm>
#include <bit>

#include "host/render/gl/Framebuffer.h"

namespace host::gl {

Texture::Texture(int width, int height, GLenum format, bool mipmaps) : width_(width), height_(height) {
    bind();
    // 1024 by 256 gives bit_width(1024) = 11 levels, from 1024 down to 1.
    const auto levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), format, width, height);
    setFilter(mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR);
    setWrap(GL_CLAMP_TO_EDGE);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

void Texture::write(const void* pixels, GLenum channels, GLenum type) {
    write(0, 0, width_, height_, pixels, channels, type);
}

void Texture::write(int x, int y, int width, int height, const void* pixels, GLenum channels, GLenum type) {
    ++writes_;
    bind();
    // Rows follow one another without padding, whereas GL by default expects each to start at a
    // multiple of 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, channels, type, pixels);
}

void Texture::writeLevel(int level, const void* pixels) {
    ++writes_;
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The shorter side reaches 1 first and stays there: 1024 by 256 at level 9 is 2 by 1, since
    // 256 >> 9 is 0.
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, std::max(width_ >> level, 1), std::max(height_ >> level, 1),
                    GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::readRows(int firstRow, int rows, void* pixels) const {
    GLint drawing = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    {
        // The scope ends before the old bindings return, so nothing the framebuffer does on its
        // way out can undo them.
        Framebuffer framebuffer;
        framebuffer.attach(GL_COLOR_ATTACHMENT0, *this);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, firstRow, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

void Texture::setFilter(GLenum shrinking, GLenum growing) {
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(shrinking));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(growing));
}

void Texture::setWrap(GLenum wrap) {
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

}  // namespace host::gl

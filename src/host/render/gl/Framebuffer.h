#pragma once

#include "host/render/gl/Texture.h"

namespace host::gl {

/// Storage that can be drawn to but not sampled: a depth buffer, or a multisampled picture.
class Renderbuffer : public Handle<glGenRenderbuffers, glDeleteRenderbuffers> {
public:
    Renderbuffer(int width, int height, GLenum format, int samples = 0);
};

/// A target for drawing. What is attached must outlive it.
class Framebuffer : public Handle<glGenFramebuffers, glDeleteFramebuffers> {
public:
    void bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, id()); }
    static void bindWindow(GLenum target = GL_FRAMEBUFFER) { glBindFramebuffer(target, 0); }
    /// Clears all of what is bound to draw to, beyond the viewport too, to opaque black.
    static void blacken() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // `point` is GL_COLOR_ATTACHMENT0 or GL_DEPTH_ATTACHMENT. Both leave it bound.
    void attach(GLenum point, const Texture& texture);
    void attach(GLenum point, const Renderbuffer& storage);

    /// Whether the driver can draw to this set of attachments.
    bool isComplete() const;
};

}  // namespace host::gl

/*
 * Gives renderbuffers their storage and joins images to framebuffers. Each step binds its object
 * first, since OpenGL works on what is bound, and leaves it so.
 */
#include "host/render/gl/Framebuffer.h"

namespace host::gl {

Renderbuffer::Renderbuffer(int width, int height, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, id());
    // With 0 samples this makes plain, single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
}

void Framebuffer::attach(GLenum point, const Texture& texture) {
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture.id(), 0);
}

void Framebuffer::attach(GLenum point, const Renderbuffer& storage) {
    bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, storage.id());
}

bool Framebuffer::isComplete() const {
    bind();
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace host::gl

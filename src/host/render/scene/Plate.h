#pragma once

#include "host/render/gl/Framebuffer.h"
#include "host/render/gl/Viewport.h"

namespace host {

/// A picture with a depth buffer, to be drawn to and then read.
struct Plate {
    Plate(int width, int height, const gl::Renderbuffer& depth) : picture(width, height, GL_RGBA8) {
        framebuffer.attach(GL_COLOR_ATTACHMENT0, picture);
        framebuffer.attach(GL_DEPTH_ATTACHMENT, depth);
    }

    /// Directs drawing into it, and clears it.
    void begin() const {
        framebuffer.bind();
        glViewport(0, 0, picture.width(), picture.height());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    gl::Texture picture;
    gl::Framebuffer framebuffer;
};

/// Where the caller wants its picture: a viewport of the framebuffer that was bound when this was made.
class Target {
public:
    explicit Target(Viewport viewport) : viewport_(viewport) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
        for (GLenum test : {GL_SCISSOR_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(test);
    }

    void bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        viewport_.use();
        for (GLenum test : {GL_DEPTH_TEST, GL_BLEND}) glDisable(test);
    }

private:
    Viewport viewport_;
    GLint framebuffer_ = 0;
};

}  // namespace host

/*
 * Draws into small targets while a recording is on, and examines the states kept in place of the
 * draws. The fixture opens a hidden window, binds the target asked for, draws the same thing twice
 * and hands back what was taken. The tests compare the program, the blending and the target's
 * formats with those set up, then let a StandIn draw from a kept state and ask OpenGL for errors.
 */
#include <gmock/gmock.h>

#include <array>

#include "host/render/gl/Bitmap.h"
#include "host/render/gl/Draw.h"
#include "host/render/scene/Cover.h"
#include "host/window/Window.h"

namespace host {
namespace {

using gl::DrawState;

struct Recording : testing::Test {
    /// Draws red twice under a recording, into `framebuffer` or else the window; what it kept.
    std::vector<DrawState> record(const gl::Framebuffer* framebuffer) {
        // Null means the window, not an error.
        framebuffer ? framebuffer->bind() : gl::Framebuffer::bindWindow();
        glViewport(0, 0, 8, 8);
        red.use();
        // Begun after the target and the program are bound, and ended on return, so a draw made by
        // the caller afterwards is real again.
        gl::DrawRecording recording;
        red.draw();
        red.draw();
        return recording.take();
    }

    // Must come before the cover, which needs the window's OpenGL context. Members are built in
    // this order and destroyed in reverse.
    const Window window{{.width = 64, .height = 64, .hidden = true}};
    const Cover red{"void main() { oColor = vec4(1.0, 0.0, 0.0, 1.0); }"};
};

TEST_F(Recording, KeepsEachStateOnceInPlaceOfTheDrawAndTellsWhatItDrawsTo) {
    gl::Texture color(8, 8, GL_RGBA8);
    const gl::Renderbuffer depth(8, 8, GL_DEPTH_COMPONENT24);
    gl::Framebuffer framebuffer;
    framebuffer.attach(GL_COLOR_ATTACHMENT0, color);
    framebuffer.attach(GL_DEPTH_ATTACHMENT, depth);
    // Clearing to zero gives the red channel a known start: 0 after the recording shows that
    // neither draw reached the texture.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<DrawState> kept = record(&framebuffer);
    // Blending has to stay on until the recording is over, since the state is read from what is
    // set at the draw.
    glDisable(GL_BLEND);
    // Two draws with nothing changed between them share one state.
    ASSERT_EQ(kept.size(), 1u);
    const DrawState& state = kept[0];
    EXPECT_EQ(state.program, red.id());
    EXPECT_FALSE(state.indexed);
    EXPECT_TRUE(state.blend);
    EXPECT_EQ(state.blending[0], GL_ONE);
    EXPECT_EQ(state.blending[1], GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(state.target,
              (DrawState::Target{.window = false, .color = GL_RGBA8, .depth = GL_DEPTH_COMPONENT24}));

    std::array<Bitmap::Pixel, 8> row;
    color.readRows(0, 1, row.data());
    EXPECT_EQ(row[0].r, 0) << "a kept draw is not made";
    // The framebuffer and the program bound in record() are still current, so this goes to the
    // same texture.
    red.draw();
    color.readRows(0, 1, row.data());
    EXPECT_EQ(row[0].r, 255) << "out of the recording, it is";

    gl::StandIn standIn;
    standIn.draw(state);
    // OpenGL holds an error until it is asked for, so this covers the earlier calls of the test as
    // well.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Recording, TellsTheFormatsOfEachKindOfTarget) {
    struct Case {
        GLenum color, depth;
        bool depthIsTexture;
    };
    // The list covers colour with depth, colour alone in two more formats, and depth alone. The
    // last uses a texture for depth, whose format is found in another way than a renderbuffer's.
    for (const Case& target :
         {Case{GL_RGBA8, GL_DEPTH_COMPONENT24, false}, Case{GL_SRGB8_ALPHA8, GL_NONE, false},
          Case{GL_R8, GL_NONE, false}, Case{GL_NONE, GL_DEPTH_COMPONENT16, true}}) {
        gl::Framebuffer framebuffer;
        // Optionals, because a case makes only the attachments it names, and these must outlive
        // the if blocks that create them to be drawn into below.
        std::optional<gl::Texture> color, depthTexture;
        std::optional<gl::Renderbuffer> depth;
        if (target.color != GL_NONE)
            framebuffer.attach(GL_COLOR_ATTACHMENT0, color.emplace(8, 8, target.color));
        if (target.depthIsTexture) {
            framebuffer.attach(GL_DEPTH_ATTACHMENT, depthTexture.emplace(8, 8, target.depth));
        } else if (target.depth != GL_NONE) {
            framebuffer.attach(GL_DEPTH_ATTACHMENT, depth.emplace(8, 8, target.depth));
        }
        ASSERT_TRUE(framebuffer.isComplete());

        const std::vector<DrawState> kept = record(&framebuffer);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].target,
                  (DrawState::Target{.window = false, .color = target.color, .depth = target.depth}))
            << std::hex << target.color << ' ' << target.depth;
        gl::StandIn standIn;
        standIn.draw(kept[0]);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // A default Target describes the window, and at() fails the test with an exception if nothing
    // was kept.
    EXPECT_EQ(record(nullptr).at(0).target, DrawState::Target{});
}

}  // namespace
}  // namespace host

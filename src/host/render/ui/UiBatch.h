#pragma once

#include <array>
#include <map>
#include <vector>

#include "host/render/gl/Program.h"
#include "host/render/gl/Texture.h"
#include "host/render/gl/VertexArray.h"
#include "host/render/gl/Viewport.h"

namespace host {

struct UiVertex {
    engine::Vec2 position;  ///< In logical pixels.
    engine::Vec2 uv;        ///< For a shadow, its offset.
    engine::Vec2 local;     ///< From the middle of the shape, in its own units.
    engine::Vec4 color;
    engine::Vec4 borderColor;
    /// Half the width and height, the corners' radius, and the width of the border or the soft edge.
    engine::Vec4 shape;

    bool operator==(const UiVertex&) const = default;
};

/// How a quad is filled. With nothing set it takes the colours of its corners.
struct Brush {
    enum Effect : unsigned { kDither = 1, kPicture = 2, kEdge = 4, kShadow = 8, kGlyph = 16 };

    unsigned effects = 0;
    const gl::Texture* texture = nullptr;

    bool operator==(const Brush&) const = default;
};

/// Gathers the quads of a frame, and draws each run with the same brush in one call. It keeps what it
/// drew last, so that a frame that would draw just the same need not be drawn.
class UiBatch {
public:
    UiBatch();

    /// The rectangle between two corners; `vertexAt` makes a UiVertex of each of the four.
    void add(Brush brush, engine::Vec2 low, engine::Vec2 high, auto vertexAt) {
        add(brush, {vertexAt(low), vertexAt({high.x, low.y}), vertexAt({low.x, high.y}), vertexAt(high)});
    }
    /// Ends the run, so that something else can be drawn between it and the next; returns how many
    /// runs come before that.
    int seal();

    /// Whether what was added differs from what was drawn last.
    bool changed() const { return vertices_ != drawnVertices_ || runs_ != drawnRuns_; }
    /// Draws the runs from `first` up to `end` onto the window.
    void draw(Viewport viewport, int first, int end);
    /// Draws the runs after the last that were drawn, and starts afresh.
    void finish(Viewport viewport);
    /// Starts afresh, drawing nothing.
    void discard();

private:
    struct Run {
        Brush brush;
        int count = 0;

        bool operator==(const Run&) const = default;
    };

    void add(Brush brush, const std::array<UiVertex, 4>& corners);
    const gl::Program& programFor(unsigned effects);

    std::vector<UiVertex> vertices_, drawnVertices_;
    std::vector<Run> runs_, drawnRuns_;
    bool sealed_ = false;
    int runsDrawn_ = 0;
    bool uploaded_ = false;
    gl::Buffer buffer_;
    gl::VertexArray layout_;
    std::map<unsigned, gl::Program> programs_;
};

}  // namespace host

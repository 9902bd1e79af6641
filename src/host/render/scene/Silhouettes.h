#pragma once

#include <deque>
#include <functional>

#include "engine/visual/Projector.h"
#include "host/render/gl/Framebuffer.h"
#include "host/render/gl/OnFirstUse.h"
#include "host/render/gl/Program.h"
#include "host/render/scene/Stage.h"

namespace host {

/// The shadows that projectors throw.
class Silhouettes {
public:
    Silhouettes();

    /// Draws each live projector's caster as the projector sees it. Changes the framebuffer and viewport.
    void update(const engine::World& world, Stage& stage);
    /// Darkens solid surfaces that have been drawn, each at the detail that `detailOf` says it was.
    void draw(Stage& stage, const View& view, const std::function<Stage::Detail(const Prop&)>& detailOf);

private:
    struct Slide {
        Slide();

        gl::Texture picture;
        gl::Framebuffer target;
    };

    struct Beam {
        const engine::Projector* projector;
        View view;
        Vec3 casterCentre;
    };

    std::deque<Slide> slides_;
    std::vector<Beam> beams_;
    gl::OnFirstUse<gl::Program, std::string_view, std::string_view> outline_, shadow_;
};

}  // namespace host

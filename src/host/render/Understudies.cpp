#include "host/render/Understudies.h"

#include <algorithm>
#include <map>
#include <span>

namespace host {

Understudies::Understudies(std::vector<Window::Helper> helpers, std::vector<gl::DrawState> draws)
    : helpers_(std::move(helpers)) {
    // A driver may not compile for one program on two threads at once, so each goes to one helper.
    std::map<GLuint, std::vector<gl::DrawState>> byProgram;
    for (gl::DrawState& draw : draws) {
        if (!draw.target.window) byProgram[draw.program].push_back(std::move(draw));
    }
    for (auto& [program, itsDraws] : byProgram) programs_.push_back(std::move(itsDraws));
    // Those with the most ways of drawing go first, so that none is left to the end alone.
    std::ranges::stable_sort(programs_, std::greater(), [](const auto& ways) { return ways.size(); });

    const std::size_t count = std::min(helpers_.size(), programs_.size());
    if (count == 0) return;
    // What this context has made must reach the others.
    glFinish();
    working_ = static_cast<int>(count);
    for (const Window::Helper& helper : std::span(helpers_).first(count)) {
        threads_.emplace_back([this, &helper] { work(helper); });
    }
}

void Understudies::work(const Window::Helper& helper) {
    helper.makeCurrent();
    {
        gl::StandIn standIn;
        for (std::size_t i; (i = next_++) < programs_.size();) {
            for (const gl::DrawState& draw : programs_[i]) standIn.draw(draw);
        }
        glFinish();
    }
    helper.release();
    --working_;
}

}  // namespace host

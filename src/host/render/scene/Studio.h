#pragma once

#include <optional>

#include "host/render/gl/OnFirstUse.h"
#include "host/render/scene/Cards.h"
#include "host/render/scene/Cover.h"
#include "host/render/scene/Plate.h"
#include "host/render/scene/SurfacePainter.h"

namespace host {

/// Shows a model that belongs to no world, in a light of its own.
class Studio {
public:
    Studio(PatternCache& patterns, SurfacePainter& surfaces, Cards& cards);

    /// Over what the bound framebuffer holds. The textures of the baked light must be bound.
    void draw(const engine::SceneObject& model, Viewport viewport, float turnDegrees);

private:
    View viewFrom(const glm::mat3& turn, float aspect) const;

    PatternCache& patterns_;
    SurfacePainter& surfaces_;
    Cards& cards_;
    Stage stage_;
    std::optional<gl::Renderbuffer> depth_;
    std::optional<Plate> plate_;
    gl::OnFirstUse<Cover, std::string_view> overlay_;
};

}  // namespace host

#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "host/render/bake/Bake.h"

namespace host {

/// The point of a surface that a texel stands for. A room has a site for each of its texels, so it is
/// kept small: the normal is held in sixteen bits a coordinate.
class Site {
public:
    Site() = default;
    Site(Vec3 position, Vec3 normal, int texel, const Bake::Body& body)
        : position(position), texel(texel), body(&body), normal_(glm::round(normal * kScale)) {}

    Vec3 normal() const { return Vec3(normal_) / kScale; }

    Vec3 position{0};  ///< Just off the surface.
    int texel = 0;
    const Bake::Body* body = nullptr;

private:
    static constexpr float kScale = 32767;
    glm::i16vec3 normal_{0};
};

/// The triangles that light is traced on: the coarse ones, unless they would visibly differ.
const engine::Geometry& tracedGeometry(const Bake::Body& body);

/// Of the texels that lie on the patch or beside it.
std::vector<Site> sitesOf(const Bake::Body& body, std::size_t patch);

}  // namespace host

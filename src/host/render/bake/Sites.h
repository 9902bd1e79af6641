#pragma once

#include <vector>

#include "host/render/bake/Bake.h"

namespace host {

/// The point of a surface that a texel stands for.
struct Site {
    Vec3 position;  ///< Just off the surface.
    Vec3 normal;
    int texel;
    const Bake::Body* body;
};

/// The triangles that light is traced on: the coarse ones, unless they would visibly differ.
const engine::Geometry& tracedGeometry(const Bake::Body& body);

/// Of the texels that lie on the patch or beside it.
std::vector<Site> sitesOf(const Bake::Body& body, std::size_t patch);

}  // namespace host

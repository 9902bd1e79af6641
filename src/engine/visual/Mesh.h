#pragma once

#include "engine/scene/Component.h"
#include "engine/visual/Geometry.h"
#include "engine/visual/Material.h"

namespace engine {

/// Draws a shape with a material.
class Mesh : public Component {
public:
    /// Made when first asked for, and shared between equal shapes.
    const Geometry& geometry() const;

    /// Writing to it changes every mesh that uses it.
    const SharedMaterial& sharedMaterial() const;
    void setMaterial(SharedMaterial material);
    /// This mesh's own copy, made at the first call.
    Material& ownMaterial();

    static void describe(Schema<Mesh>& schema);
};

}  // namespace engine

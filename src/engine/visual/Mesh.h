#pragma once

#include "engine/scene/Component.h"
#include "engine/visual/Geometry.h"
#include "engine/visual/Material.h"
#include "engine/visual/shapes/Shape.h"

namespace engine {

/// Draws a shape with a material.
class Mesh : public Component {
public:
    /// Multiplies the material's colour, so that a row of books needs one material.
    Color tint;
    /// Keeps it out of the light that is baked on other things.
    bool moves = false;
    bool castsShadow = true;
    /// Lays a grain along the shorter side of each face, not the longer.
    bool crossGrain = false;

    /// Made when first asked for, and shared between equal shapes. A mesh that goes idle lets go of its own.
    const Geometry& geometry() const { return model()->fine; }
    const std::shared_ptr<const Model>& model() const;

    /// A shape of no kind draws nothing.
    void setShape(Shape shape);

    /// Writing to it changes every mesh that uses it. Never null.
    const SharedMaterial& sharedMaterial() const { return material_; }
    void setMaterial(SharedMaterial material);
    /// This mesh's own copy, made at the first call.
    Material& ownMaterial();

    /// A thing of several materials is a mesh with further meshes as its children. Part 0 is this mesh
    /// and part n the nth of those; a bad index is a Fault.
    Mesh& part(int index);

    static void describe(Schema<Mesh>& schema);

protected:
    void onDisable() override;

private:
    static const SharedMaterial& plainMaterial();

    Shape shape_;
    mutable std::shared_ptr<const Model> model_;
    SharedMaterial material_ = plainMaterial();
    bool ownsMaterial_ = false;
};

}  // namespace engine

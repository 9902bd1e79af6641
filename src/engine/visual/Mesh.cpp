#include "engine/visual/Mesh.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<Mesh> kMesh("Mesh");

const std::shared_ptr<const Model>& Mesh::model() const {
    if (!model_) model_ = shape_.model();
    return model_;
}

void Mesh::onDisable() {
    // A room that is put away would otherwise keep the triangles of all its shapes. Equal shapes find the
    // same model again while anything holds it; one read from a file would be made anew, and lit anew.
    if (!shape_.file) model_.reset();
}

void Mesh::setShape(Shape shape) {
    shape_ = std::move(shape);
    model_.reset();
}

void Mesh::setMaterial(SharedMaterial material) {
    if (!material) throw Fault("no material for " + object().path());
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Mesh::ownMaterial() {
    if (!ownsMaterial_) material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
    return *material_;
}

Mesh& Mesh::part(int index) {
    if (index == 0) return *this;
    int count = 0;
    for (const auto& child : object().children()) {
        Mesh* mesh = child->tryGet<Mesh>();
        if (mesh && ++count == index) return *mesh;
    }
    throw Fault(object().path() + " has no material " + std::to_string(index));
}

const SharedMaterial& Mesh::plainMaterial() {
    static const SharedMaterial plain = std::make_shared<Material>();
    return plain;
}

void Mesh::describe(Schema<Mesh>& schema) {
    describeShape(schema, &Mesh::shape_);
    schema.field("material", &Mesh::material_).field("tint", &Mesh::tint).field("moves", &Mesh::moves);
    schema.field("shadow", &Mesh::castsShadow).field("crossGrain", &Mesh::crossGrain);
}

}  // namespace engine

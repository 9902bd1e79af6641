#pragma once

#include <memory>

#include "engine/data/ObjectTemplate.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a model, fitted to its rectangle and slowly turning.
class ModelPreview : public Graphic {
public:
    /// Degrees a second.
    float turnSpeed = 45;

    /// An empty template shows nothing.
    void showModel(const ObjectTemplate& model);

    /// A tree that belongs to no world; null while there is nothing to show.
    const SceneObject* model() const { return model_.get(); }
    /// How far it has turned about the upright axis.
    float turn() const { return turn_; }

    static void describe(Schema<ModelPreview>& schema);

private:
    void start() override;
    void update() override;

    ObjectTemplate firstModel_;
    std::unique_ptr<SceneObject> model_;
    float turn_ = 0;
};

}  // namespace engine

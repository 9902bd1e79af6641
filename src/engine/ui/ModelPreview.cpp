#include "engine/ui/ModelPreview.h"

#include "engine/data/Registration.h"

namespace engine {
namespace {

/// A model starts a little turned away, so that its face is in view for the first seconds.
constexpr float kFirstTurn = -40;

}  // namespace

const Registration<ModelPreview> kModelPreview("ModelPreview");

void ModelPreview::describe(Schema<ModelPreview>& schema) {
    describeGraphic(schema);
    schema.field("model", &ModelPreview::firstModel_).field("turnSpeed", &ModelPreview::turnSpeed);
    schema.watch("showing", [](const ModelPreview& preview) {
        return preview.model_ ? preview.model_->name() : std::string();
    });
}

void ModelPreview::showModel(const ObjectTemplate& model) {
    model_ = model ? model.build() : nullptr;
    turn_ = kFirstTurn;
}

void ModelPreview::start() {
    if (!model_) showModel(firstModel_);
}

void ModelPreview::update() { turn_ = wrapAngle(turn_ + turnSpeed * frameTime()); }

}  // namespace engine

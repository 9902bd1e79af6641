#include "host/render/scene/Studio.h"

#include <algorithm>

#include "engine/visual/Sprite.h"
#include "engine/visual/TextMesh.h"
#include "host/render/scene/MeshPass.h"

namespace host {

namespace {

constexpr float kPitch = 20;
constexpr float kFieldOfView = 24;
/// The model is small and always turning, so it is drawn larger and shrunk.
constexpr int kEnlargement = 2;

template <class T>
std::vector<const T*> enabledIn(const engine::SceneObject& tree) {
    std::vector<const T*> found;
    std::ranges::copy_if(tree.collect<T>(), std::back_inserter(found), &T::enabled);
    return found;
}

}  // namespace

Studio::Studio(PatternCache& patterns, SurfacePainter& surfaces, Cards& cards)
    : patterns_(patterns),
      surfaces_(surfaces),
      cards_(cards),
      overlay_("uniform sampler2D uPicture; void main() { oColor = texture(uPicture, vScreen); }") {}

void Studio::draw(const engine::SceneObject& model, Viewport viewport, float turnDegrees) {
    stage_.update(enabledIn<engine::Mesh>(model), 0);
    if (stage_.live().empty()) return;
    if (stage_.props().size() > stage_.live().size()) stage_.dropHidden();
    stage_.upload();
    // Not for the room's: they may still be painting when an item is picked up on entering it.
    for (const Prop* prop : stage_.live()) patterns_.finish(prop->material());

    // The camera and the lamps go round the model, which is not ours to turn.
    Lighting lighting = Lighting::studio();
    for (Lamp& lamp : lighting.lamps) lamp.position = engine::fromEuler({0, -turnDegrees, 0}) * lamp.position;
    const int width = viewport.width * kEnlargement, height = viewport.height * kEnlargement;
    const View view =
        viewFrom(axesOf(engine::fromEuler({kPitch, -turnDegrees, 0})), static_cast<float>(width) / height);

    const Target target(viewport);
    if (!plate_ || plate_->picture.width() != width || plate_->picture.height() != height) {
        plate_.emplace(width, height, depth_.emplace(width, height, GL_DEPTH_COMPONENT24));
    }
    plate_->begin();
    surfaces_.begin(view, lighting, nullptr);
    MeshPass meshes(stage_, surfaces_, view, lighting, {.pixelsHigh = height});
    meshes.drawSolid();
    cards_.begin(view, lighting);
    for (const auto* sprite : enabledIn<engine::Sprite>(model)) cards_.add(*sprite);
    for (const auto* text : enabledIn<engine::TextMesh>(model)) cards_.add(*text);
    meshes.drawTransparent(cards_);

    target.bind();
    plate_->picture.bind();
    overlay_->use();
    glEnable(GL_BLEND);
    overlay_->draw();
    glDisable(GL_BLEND);
}

/// From far enough that all of the model shows, however it is turned.
View Studio::viewFrom(const glm::mat3& turn, float aspect) const {
    Bounds bounds = kNoBounds;
    for (const Prop* prop : stage_.live()) bounds = joined(bounds, prop->bounds);
    float radius = 1e-4f;
    for (const Prop* prop : stage_.live()) {
        for (const engine::Vertex& vertex : prop->model->coarse.vertices) {
            radius =
                std::max(radius, glm::distance(Vec3(prop->pose * Vec4(vertex.position, 1)), bounds.center()));
        }
    }
    const float distance =
        1.04f * radius / (std::sin(engine::toRadians(kFieldOfView / 2)) * std::min(aspect, 1.f));
    return View::perspective(bounds.center() - turn[2] * distance, turn, kFieldOfView, aspect, distance / 4,
                             distance * 2);
}

}  // namespace host

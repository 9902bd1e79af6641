#include "host/render/SceneRenderer.h"

// Lets the UI be seen before the 3D renderer exists. The real definitions override these.
namespace host {

struct SceneRenderer::Parts {};

[[gnu::weak]] SceneRenderer::SceneRenderer(const engine::DataFolder&) {}
[[gnu::weak]] SceneRenderer::~SceneRenderer() {}
[[gnu::weak]] void SceneRenderer::draw(const engine::World&, Viewport) {}
[[gnu::weak]] void SceneRenderer::drawModel(const engine::SceneObject&, Viewport, float) {}
[[gnu::weak]] void SceneRenderer::finishBaking(const engine::World&) {}
[[gnu::weak]] SceneRenderer::Stats SceneRenderer::stats() const { return {}; }

}  // namespace host

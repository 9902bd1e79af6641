#include "host/render/SceneRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/scene/World.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Line.h"
#include "engine/visual/Particles.h"
#include "engine/visual/Sprite.h"
#include "engine/visual/TextMesh.h"
#include "host/render/bake/BakedLight.h"
#include "host/render/scene/Film.h"
#include "host/render/scene/MeshPass.h"
#include "host/render/scene/ShadowMaps.h"
#include "host/render/scene/Silhouettes.h"
#include "host/render/scene/SkyPainter.h"

namespace host {

using engine::Camera;
using engine::Mesh;
using engine::World;

namespace {

template <class T>
std::vector<const T*> liveIn(const World& world) {
    std::vector<const T*> found;
    world.forEachLive<T>([&](const T& component) { found.push_back(&component); });
    return found;
}

template <class T>
std::vector<const T*> enabledIn(const engine::SceneObject& tree) {
    std::vector<const T*> found;
    for (const T* component : tree.collect<T>()) {
        if (component->enabled()) found.push_back(component);
    }
    return found;
}

template <class T>
void addAll(Cards& cards, const std::vector<const T*>& components, std::uint32_t layers = ~0u) {
    for (const T* component : components) {
        if (layers >> component->object().layer & 1) cards.add(*component);
    }
}

float aspectOf(Viewport viewport) { return static_cast<float>(viewport.width) / viewport.height; }

/// Looks a little down on a model from far enough that all of it shows, however it is turned.
View studioView(const Stage& stage, const glm::mat3& turn, float aspect) {
    constexpr float kDegrees = 24;
    Bounds bounds = kNoBounds;
    for (const Prop* prop : stage.live()) bounds = joined(bounds, prop->bounds);
    float radius = 1e-4f;
    for (const Prop* prop : stage.live()) {
        for (const engine::Vertex& vertex : prop->model->coarse.vertices) {
            radius =
                std::max(radius, glm::distance(Vec3(prop->pose * Vec4(vertex.position, 1)), bounds.center()));
        }
    }
    const float distance =
        1.04f * radius / (std::sin(engine::toRadians(kDegrees / 2)) * std::min(aspect, 1.f));
    return View::perspective(bounds.center() - turn[2] * distance, turn, kDegrees, aspect, distance / 4,
                             distance * 2);
}

}  // namespace

struct SceneRenderer::Parts {
    explicit Parts(const engine::DataFolder& data) : cards(data, pictures) {}

    /// Brings the stage and the baking up to date with the world.
    Lighting follow(const World& world, bool atRest);
    void drawCamera(const World& world, const Camera& camera, const Lighting& lighting, Viewport viewport,
                    bool withSky);

    PatternCache patterns;
    PictureCache pictures;
    SurfacePainter surfaces{patterns, pictures};
    SkyPainter sky{patterns, pictures};
    Cards cards;
    Silhouettes silhouettes;
    std::optional<ShadowMaps> shadows;

    Stage stage;
    BakedLight baked;
    Film film;
    int sceneCount = 0;
    Stats stats;

    Stage modelStage;
    Film modelFilm;
};

Lighting SceneRenderer::Parts::follow(const World& world, bool atRest) {
    if (std::exchange(sceneCount, world.sceneCount()) != sceneCount) patterns.dropUnused();
    stage.update(liveIn<Mesh>(world), world.steps());
    for (const Prop* prop : stage.live()) {
        // Painting starts before the player turns to see it.
        if (prop->stale) patterns.texture(prop->material());
    }
    if (const engine::SharedMaterial& material = world.environment().sky) patterns.texture(*material);

    Lighting lighting = Lighting::of(world);
    atRest ? baked.finish(stage, lighting.lamps, world.steps())
           : baked.update(stage, lighting.lamps, world.steps());
    lighting.bounce *= baked.bounceFactor(lighting);
    stage.upload();
    return lighting;
}

void SceneRenderer::Parts::drawCamera(const World& world, const Camera& camera, const Lighting& lighting,
                                      Viewport viewport, bool withSky) {
    const View view =
        View::perspective(camera.object().position(), axesOf(camera.object().rotation()), camera.fieldOfView,
                          aspectOf(viewport), camera.nearPlane, camera.farPlane);
    surfaces.begin(view, lighting, shadows ? &*shadows : nullptr);
    MeshPass meshes(stage, surfaces, view, lighting, viewport.height, camera.layers, stats);
    meshes.drawSolid();
    if (withSky && world.environment().sky) sky.draw(*world.environment().sky, view);
    silhouettes.draw(stage, view, [&](const Prop& prop) { return meshes.detailOf(prop); });

    cards.begin(view, lighting);
    addAll(cards, liveIn<engine::Sprite>(world), camera.layers);
    addAll(cards, liveIn<engine::TextMesh>(world), camera.layers);
    addAll(cards, liveIn<engine::Line>(world), camera.layers);
    addAll(cards, liveIn<engine::Particles>(world), camera.layers);
    meshes.drawTransparent(cards);
}

SceneRenderer::SceneRenderer(const engine::DataFolder& data) : parts_(std::make_unique<Parts>(data)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(const World& world, Viewport viewport) {
    Parts& parts = *parts_;
    parts.stats = {};
    if (viewport.width <= 0 || viewport.height <= 0) return;
    parts.film.load(viewport);

    const Lighting lighting = parts.follow(world, false);
    if (!world.environment().realTimeShadows) {
        parts.shadows.reset();
    } else {
        (parts.shadows ? *parts.shadows : parts.shadows.emplace()).update(parts.stage, lighting);
    }
    parts.silhouettes.update(world, parts.stage);

    parts.film.bind();
    parts.baked.bind(SurfacePainter::kBakedUnit);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<const Camera*> cameras = liveIn<Camera>(world);
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    // A camera that sees every layer hides all that came before it; any other draws over that.
    const auto covering = std::ranges::find(cameras.rbegin(), cameras.rend(), ~0u, &Camera::layers);
    if (covering != cameras.rend()) cameras.erase(cameras.begin(), covering.base() - 1);
    for (const Camera* camera : cameras) {
        if (camera != cameras.front()) glClear(GL_DEPTH_BUFFER_BIT);
        parts.drawCamera(world, *camera, lighting, viewport, camera == cameras.front());
    }

    parts.film.copyToTarget();
    parts.pictures.endFrame();
    parts.cards.endFrame();
}

void SceneRenderer::drawModel(const engine::SceneObject& model, Viewport viewport, float turnDegrees) {
    constexpr float kPitch = 20;
    Parts& parts = *parts_;
    Stage& stage = parts.modelStage;
    stage.update(enabledIn<Mesh>(model), 0);
    if (stage.live().empty() || viewport.width <= 0 || viewport.height <= 0) return;
    if (stage.props().size() > stage.live().size()) stage.dropHidden();
    stage.upload();
    for (const Prop* prop : stage.live()) parts.patterns.texture(prop->material());
    parts.patterns.finish();

    // The camera and the lamps go round the model, which is not ours to turn.
    Lighting lighting = Lighting::studio();
    for (Lamp& lamp : lighting.lamps) lamp.position = engine::fromEuler({0, -turnDegrees, 0}) * lamp.position;
    const View view =
        studioView(stage, axesOf(engine::fromEuler({kPitch, -turnDegrees, 0})), aspectOf(viewport));

    parts.modelFilm.load(viewport);
    parts.modelFilm.bind();
    parts.baked.bind(SurfacePainter::kBakedUnit);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Stats uncounted;
    parts.surfaces.begin(view, lighting, nullptr);
    MeshPass meshes(stage, parts.surfaces, view, lighting, viewport.height, ~0u, uncounted);
    meshes.drawSolid();
    parts.cards.begin(view, lighting);
    addAll(parts.cards, enabledIn<engine::Sprite>(model));
    addAll(parts.cards, enabledIn<engine::TextMesh>(model));
    meshes.drawTransparent(parts.cards);
    parts.modelFilm.layOverTarget();
}

void SceneRenderer::prepare(const World& world) { parts_->follow(world, false); }

void SceneRenderer::finishBaking(const World& world) {
    parts_->follow(world, true);
    for (const Prop* prop : parts_->stage.live()) parts_->patterns.texture(prop->material());
    parts_->patterns.finish();
}

SceneRenderer::Stats SceneRenderer::stats() const { return parts_->stats; }

}  // namespace host

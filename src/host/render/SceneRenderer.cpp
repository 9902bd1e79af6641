#include "host/render/SceneRenderer.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/World.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Line.h"
#include "engine/visual/Particles.h"
#include "engine/visual/Sprite.h"
#include "engine/visual/TextMesh.h"
#include "host/render/SceneParts.h"
#include "host/render/gl/Framebuffer.h"
#include "host/render/scene/MeshPass.h"
#include "host/window/Memory.h"

namespace host {

using engine::World;

std::vector<Shot> shotsOf(const World& world, Viewport viewport) {
    using engine::Camera;
    std::vector<const Camera*> cameras;
    world.forEachLive<Camera>([&](const Camera& camera) { cameras.push_back(&camera); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    std::vector<Shot> shots;
    for (const Camera* camera : cameras) {
        if (camera->layers == ~0u) shots.clear();
        shots.push_back(
            {View::perspective(camera->object().position(), axesOf(camera->object().rotation()),
                               camera->fieldOfView, static_cast<float>(viewport.width) / viewport.height,
                               camera->nearPlane, camera->farPlane),
             camera->layers});
    }
    return shots;
}

namespace {

/// Frames farther apart than this have nothing to do with each other.
constexpr engine::Steps kLongestGap = 8;

/// The pictures that the props' materials show.
std::set<std::string> picturesOf(std::span<Prop* const> props) {
    std::set<std::string> paths;
    for (const Prop* prop : props) {
        forPicturesOf(prop->material(),
                      [&](const engine::PictureFile& picture, Sampling) { paths.insert(picture.path); });
    }
    return paths;
}

}  // namespace

void addCards(Cards& cards, const World& world, std::uint32_t layers) {
    const auto add = [&](const auto& component) {
        if (layers >> component.object().layer & 1) cards.add(component);
    };
    world.forEachLive<engine::Sprite>(add);
    world.forEachLive<engine::TextMesh>(add);
    world.forEachLive<engine::Line>(add);
    world.forEachLive<engine::Particles>(add);
}

void SceneRenderer::Parts::follow(const World& world) {
    meshes.clear();
    world.forEachLive<engine::Mesh>([&](const engine::Mesh& mesh) { meshes.push_back(&mesh); });
    stage.update(meshes, world.steps());
    const bool anotherRoom = baked.makeRoom(stage);
    if (anotherRoom) {
        newRoom = true;
        rehearsing = false;
        patterns.forgetUses();
    }

    // Painting starts before the player turns to see it.
    for (const Prop* prop : stage.live()) {
        if (prop->stale || finishNext || anotherRoom) patterns.texture(prop->material());
    }
    if (const engine::SharedMaterial& material = world.environment().sky) patterns.texture(*material);
    // The last room's textures go before the new room's are painted and loaded, not beside them.
    if (anotherRoom) {
        patterns.dropUnused();
        pictures.dropAllBut(picturesOf(stage.live()));
        // The last scene's objects are gone by now too.
        returnFreedMemory();
        pictures.prefetch(samplingsOf(stage.live(), &Prop::material));
    }
    patterns.uploadPainted();
    stage.upload();
}

Lighting SceneRenderer::Parts::keepUp(const World& world) {
    follow(world);
    Lighting lighting = Lighting::of(world);
    baked.update(stage, lighting.lamps, world.steps());
    return lighting;
}

void SceneRenderer::Parts::keepShadows(const World& world) {
    if (!world.environment().realTimeShadows) {
        shadows.reset();
    } else if (!shadows) {
        shadows.emplace();
    }
}

/// After the first frame of a room, which asks for all that it shows, and more while it is new.
void SceneRenderer::Parts::dropWhatTheRoomLeft() {
    patterns.dropUnused();
    pictures.dropUnused();
    returnFreedMemory();
}

void SceneRenderer::Parts::drawFrame(const World& world, const Lighting& lighting, Viewport viewport,
                                     bool same) {
    const Vec2 shift = film.expose(viewport.width, viewport.height, same);
    baked.bind(SurfacePainter::kBakedUnit);
    stats = {};
    for (const Shot& shot : shots) {
        const bool first = &shot == &shots.front();
        if (!first) glClear(GL_DEPTH_BUFFER_BIT);

        const View view = shot.view.shifted(shift);
        surfaces.begin(view, lighting, shadows ? &*shadows : nullptr);
        MeshPass meshes(
            stage, surfaces, view, lighting,
            {.pixelsHigh = viewport.height, .layers = shot.layers, .rehearsal = newRoom && !finishNext});
        meshes.drawSolid();
        if (first && world.environment().sky) sky.draw(*world.environment().sky, view);
        silhouettes.draw(stage, view, [&](const Prop& prop) { return meshes.detailOf(prop); });

        cards.begin(view, lighting);
        addCards(cards, world, shot.layers);
        meshes.drawTransparent(cards);
        stats.triangles += meshes.stats().triangles;
        stats.draws += meshes.stats().draws;
    }
}

SceneRenderer::SceneRenderer(Typesetter& typesetter, const Window& window)
    : parts_(std::make_unique<Parts>(typesetter, window)) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::draw(const World& world, Viewport viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return false;
    Parts& parts = *parts_;
    const auto shown = [&] { return std::pair(parts.film.takes(), parts.brightness); };
    const auto before = shown();
    if (world.loadingScene()) {
        parts.endOpening();
        parts.letGo();
    } else if (!parts.open(world, viewport)) {
        parts.drawAll(world, viewport, false);
    }
    return shown() != before;
}

void SceneRenderer::show(Viewport viewport) { parts_->show(Target(viewport)); }

void SceneRenderer::drawEveryFrame(bool on) { parts_->everyFrame = on; }

/// The next scene is built beside this one, so the textures that only this room needs go first. Until
/// that scene comes in, its last picture stands in for it: by then nothing in it moves but the UI.
void SceneRenderer::Parts::letGo() {
    if (std::exchange(letGone, true)) return;
    pictures.dropAllBut({});
    baked.forget();
    returnFreedMemory();
}

/// Unseen, it draws into one pixel, and shows nothing.
void SceneRenderer::Parts::drawAll(const World& world, Viewport viewport, bool unseen) {
    Parts& parts = *this;
    parts.letGone = false;
    const Target target(viewport);

    Lighting lighting = parts.keepUp(world);
    lighting.bounce *= parts.baked.bounceFactor(lighting);

    const std::vector<Shot> before = std::exchange(parts.shots, shotsOf(world, viewport));
    const bool resting = std::ranges::equal(before, parts.shots, [&](const Shot& a, const Shot& b) {
        return a.view.driftFrom(b.view) * viewport.height < 0.25f;
    });
    const engine::Steps gap = world.steps() - std::exchange(parts.drawnAt, world.steps());
    const bool cut = !resting || gap > kLongestGap || parts.newRoom || parts.finishNext;
    const bool same = parts.canPass(world, lighting, unseen);
    if (same && !cut && parts.film.settled() && !parts.everyFrame) {
        parts.film.pass();
        parts.drewNewRoom = false;
        target.bind();
        return;
    }

    parts.keepShadows(world);
    if (parts.shadows) parts.shadows->update(parts.stage, lighting);
    parts.silhouettes.update(world, parts.stage);
    if (cut) parts.film.cut();
    if (unseen) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
    }
    const int more = parts.finishNext ? Film::kSamples : 0;
    for (int i = more; i >= 0; --i) {
        // Those after the first of several show just what it shows.
        parts.drawFrame(world, lighting, viewport, same || i < more);
        // Otherwise the driver would hold the triangles of all these frames at once.
        if (i > 0) glFinish();
    }
    if (parts.newRoom) parts.dropWhatTheRoomLeft();
    parts.drewNewRoom = std::exchange(parts.newRoom, false);
    parts.rehearsing = false;
    parts.finishNext = false;

    if (unseen) {
        glDisable(GL_SCISSOR_TEST);
        // Nor may the next frame average this one in.
        parts.film.cut();
    }
    target.bind();
    parts.pictures.endFrame();
}

/// Whether the frame would show just what the last one in sight showed. Unseen frames show nothing.
bool SceneRenderer::Parts::canPass(const World& world, const Lighting& lighting, bool unseen) {
    if (unseen) {
        lastLook = {};
        return false;
    }
    takeLook(nextLook, world, stage, shots, lighting, cards);
    std::swap(nextLook, lastLook);
    return nextLook == lastLook;
}

/// Fills the target with the film's picture, and blackens the rest of it.
void SceneRenderer::Parts::show(const Target& target) {
    target.bind();
    gl::Framebuffer::blacken();
    film.project(brightness);
}

void SceneRenderer::drawModel(const engine::SceneObject& model, Viewport viewport, float turnDegrees) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    // Its surfaces share the helpers' programs.
    parts_->understudies.reset();
    parts_->baked.bind(SurfacePainter::kBakedUnit);
    parts_->studio.draw(model, viewport, turnDegrees);
}

void SceneRenderer::finishBaking(const World& world) {
    parts_->endOpening();
    parts_->finishNext = true;
    parts_->follow(world);
    parts_->baked.finish(parts_->stage, Lighting::of(world).lamps, world.steps());
    parts_->patterns.finish();
}

SceneRenderer::Stats SceneRenderer::stats() const { return parts_->stats; }

bool SceneRenderer::readying() const { return parts_->newRoom; }

bool SceneRenderer::drewNewRoom() const { return parts_->drewNewRoom; }

}  // namespace host

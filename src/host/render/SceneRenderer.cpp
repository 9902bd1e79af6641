#include "host/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "engine/scene/World.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Light.h"
#include "engine/visual/Line.h"
#include "engine/visual/Particles.h"
#include "engine/visual/Sprite.h"
#include "engine/visual/TextMesh.h"
#include "host/render/bake/BakedLight.h"
#include "host/render/gl/Framebuffer.h"
#include "host/render/scene/Film.h"
#include "host/render/scene/MeshPass.h"
#include "host/render/scene/ShadowMaps.h"
#include "host/render/scene/Silhouettes.h"
#include "host/render/scene/SkyPainter.h"
#include "host/render/scene/Studio.h"
#include "host/window/Memory.h"

namespace host {

using engine::World;

namespace {

/// Frames farther apart than this have nothing to do with each other.
constexpr engine::Steps kLongestGap = 8;

/// How long a frame behind a cover may spend readying a new room, so that the cover keeps moving.
constexpr auto kRehearsalTime = std::chrono::milliseconds(25);
using Clock = std::chrono::steady_clock;

struct Shot {
    View view;
    std::uint32_t layers;
};

/// A camera that sees every layer hides all that came before it; any other draws over that.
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

/// Calls `visit(picture, sampling)` for each picture that the material shows, with how it is read.
template <class Visit>
void forPicturesOf(const engine::Material& material, Visit visit) {
    for (const engine::Picture& picture : {material.picture, material.emissionPicture}) {
        if (picture) visit(*picture, SurfacePainter::samplingOf(material));
    }
}

/// The pictures that the props' materials show.
std::set<std::string> picturesOf(std::span<Prop* const> props) {
    std::set<std::string> paths;
    for (const Prop* prop : props) {
        forPicturesOf(prop->material(),
                      [&](const engine::PictureFile& picture, Sampling) { paths.insert(picture.path); });
    }
    return paths;
}

/// The pictures of the materials of the things, each as the surfaces will read it.
template <class Things, class MaterialOf>
std::vector<std::pair<std::string, Sampling>> samplingsOf(const Things& things, MaterialOf materialOf) {
    std::vector<std::pair<std::string, Sampling>> pictures;
    for (const auto& thing : things) {
        forPicturesOf(std::invoke(materialOf, thing),
                      [&](const engine::PictureFile& picture, Sampling sampling) {
                          pictures.emplace_back(picture.path, sampling);
                      });
    }
    return pictures;
}

/// What a material asks of the driver beyond its numbers. As all pictures and patterns have sides of
/// powers of two, one material of each kind compiles what all of that kind need.
std::tuple<bool, bool, bool> kindOf(const engine::Material& material) {
    return {bool(material.picture), bool(material.emissionPicture),
            SurfacePainter::samplingOf(material).repeat};
}

/// One shader's worth of a new room's readying: a material drawn with one size of shader.
struct Rehearsal {
    engine::SharedMaterial material;
    int slots;
};

/// The materials of the live props, and one of each further kind among all the world's meshes, shown
/// or not, as a room brings some out only in play. Each with the sizes of shader that its lamps, lit
/// or not yet, may ask for.
std::vector<Rehearsal> rehearsalsOf(const World& world, std::span<Prop* const> live) {
    std::vector<engine::SharedMaterial> materials;
    std::set<const engine::Material*> known;
    std::set<std::tuple<bool, bool, bool>> kinds;
    const auto add = [&](const engine::SharedMaterial& material, bool any) {
        if (known.contains(material.get()) || !(kinds.insert(kindOf(*material)).second || any)) return;
        known.insert(material.get());
        materials.push_back(material);
    };
    for (const Prop* prop : live) add(prop->mesh->sharedMaterial(), true);
    int lamps = 0;
    const auto visit = [&](const auto& self, const engine::SceneObject& object) -> void {
        for (const auto& component : object.components()) {
            if (const auto* mesh = dynamic_cast<const engine::Mesh*>(component.get())) {
                add(mesh->sharedMaterial(), false);
            } else if (dynamic_cast<const engine::Light*>(component.get())) {
                ++lamps;
            }
        }
        for (const auto& child : object.children()) self(self, *child);
    };
    for (const auto& object : world.topLevel()) visit(visit, *object);

    const int most = SurfacePainter::slotsFor(lamps);
    std::vector<Rehearsal> rehearsals;
    for (const engine::SharedMaterial& material : materials) {
        for (const int slots : SurfacePainter::kLampSlots) {
            if (slots <= most) rehearsals.push_back({material, slots});
        }
    }
    return rehearsals;
}

template <class... Kinds>
void addCards(Cards& cards, const World& world, std::uint32_t layers) {
    const auto add = [&](const auto& component) {
        if (layers >> component.object().layer & 1) cards.add(component);
    };
    (world.forEachLive<Kinds>(add), ...);
}

}  // namespace

struct SceneRenderer::Parts {
    explicit Parts(Typesetter& typesetter) : cards(typesetter, pictures) {}

    void follow(const World& world);
    void keepUp(const World& world);
    void keepShadows(const World& world);
    void dropWhatTheRoomLeft();
    void drawFrame(const World& world, const Lighting& lighting, Viewport viewport);
    bool rehearseSome(const World& world, Viewport viewport, Clock::time_point due);
    void rehearse(const engine::Material& material, int slots, const Lighting& lighting,
                  std::span<const Shot> views, int pixelsHigh);
    void drawAll(const World& world, Viewport viewport, bool unseen);
    void letGo();
    void show(const Target& target);

    PatternCache patterns;
    PictureCache pictures;
    SurfacePainter surfaces{patterns, pictures};
    SkyPainter sky{patterns, pictures};
    Cards cards;
    Silhouettes silhouettes;
    std::optional<ShadowMaps> shadows;
    Studio studio{patterns, surfaces, cards};
    Stage stage;
    BakedLight baked;
    Film film;

    std::vector<Shot> shots;
    /// Of a new room behind a cover: what frames have yet to draw.
    std::vector<Rehearsal> unrehearsed;
    bool rehearsing = false;
    engine::Steps drawnAt = 0;
    bool newRoom = false;
    bool drewNewRoom = false;
    bool finishNext = false;  ///< The next picture is to be whole at once.
    bool letGone = false;     ///< Of the room's pictures and light, while the next scene is built.
    Stats stats;
};

void SceneRenderer::Parts::follow(const World& world) {
    std::vector<const engine::Mesh*> meshes;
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

void SceneRenderer::Parts::keepUp(const World& world) {
    follow(world);
    baked.update(stage, Lighting::of(world).lamps, world.steps());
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

void SceneRenderer::Parts::drawFrame(const World& world, const Lighting& lighting, Viewport viewport) {
    const Vec2 shift = film.expose(viewport.width, viewport.height);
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
        addCards<engine::Sprite, engine::TextMesh, engine::Line, engine::Particles>(cards, world,
                                                                                    shot.layers);
        meshes.drawTransparent(cards);
        stats.triangles += meshes.stats().triangles;
        stats.draws += meshes.stats().draws;
    }
}

/// Compiling shaders and loading pictures for a whole room would hold up one frame for long. So while
/// a cover hides it, each frame draws the meshes of a few more materials, in the ways that play may
/// later ask for, into one pixel that nobody sees, until `due`. As one shader may take the software
/// rasteriser seconds, each way is a step of its own, and a frame takes at least one, so that a long
/// first frame of a room cannot stall the readying. Returns whether steps are left for the next frame.
bool SceneRenderer::Parts::rehearseSome(const World& world, Viewport viewport, Clock::time_point due) {
    if (!rehearsing) {
        unrehearsed = rehearsalsOf(world, stage.live());
        pictures.prefetch(samplingsOf(
            unrehearsed, [](const Rehearsal& step) -> auto& { return *step.material; }));
    }
    rehearsing = true;
    keepShadows(world);
    const Target target(viewport);
    const Lighting lighting = Lighting::of(world);
    const std::vector<Shot> views = shotsOf(world, viewport);
    film.expose(viewport.width, viewport.height);
    baked.bind(SurfacePainter::kBakedUnit);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    bool rehearsed = false;
    std::erase_if(unrehearsed, [&](const Rehearsal& step) {
        // One whose pictures are still being read would make the frame wait for them.
        bool ready = true;
        forPicturesOf(*step.material, [&](const engine::PictureFile& picture, Sampling sampling) {
            ready = ready && pictures.isReady(picture, sampling);
        });
        if (!ready || (rehearsed && Clock::now() >= due)) return false;
        rehearse(*step.material, step.slots, lighting, views, viewport.height);
        rehearsed = true;
        return true;
    });
    glDisable(GL_SCISSOR_TEST);
    target.bind();
    rehearsing = !unrehearsed.empty();
    return rehearsing;
}

/// With that size of shader, solid and see-through. A material that no mesh shows yet is drawn on a
/// stand-in, since what the driver compiles depends on the material and not on the mesh.
void SceneRenderer::Parts::rehearse(const engine::Material& material, int slots, const Lighting& lighting,
                                    std::span<const Shot> views, int pixelsHigh) {
    std::vector<const Prop*> props;
    std::ranges::copy_if(stage.live(), std::back_inserter(props),
                         [&](const Prop* prop) { return &prop->material() == &material; });
    const bool shown = !props.empty();
    for (const Shot& shot : views) {
        if (!shown) {
            props.clear();
            const auto standIn = std::ranges::find_if(stage.live(), [&](const Prop* prop) {
                return shot.layers >> prop->mesh->object().layer & 1;
            });
            if (standIn == stage.live().end()) continue;
            props.push_back(*standIn);
        }
        surfaces.begin(shot.view, lighting, shadows ? &*shadows : nullptr);
        MeshPass meshes(stage, surfaces, shot.view, lighting,
                        {.pixelsHigh = pixelsHigh,
                         .layers = shot.layers,
                         .rehearsal = true,
                         .only = props,
                         .material = shown ? nullptr : &material,
                         .lampSlots = slots});
        meshes.drawSolid();
        cards.begin(shot.view, lighting);
        meshes.drawTransparent(cards);
    }
    // The pixel costs nothing, but the driver would otherwise hold all of these draws at once.
    glFinish();
}

SceneRenderer::SceneRenderer(Typesetter& typesetter) : parts_(std::make_unique<Parts>(typesetter)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(const World& world, Viewport viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    if (!world.loadingScene()) {
        parts_->drawAll(world, viewport, false);
        return;
    }
    parts_->letGo();
    parts_->show(Target(viewport));
}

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

    parts.keepUp(world);
    Lighting lighting = Lighting::of(world);
    lighting.bounce *= parts.baked.bounceFactor(lighting);
    parts.keepShadows(world);
    if (parts.shadows) parts.shadows->update(parts.stage, lighting);
    parts.silhouettes.update(world, parts.stage);

    const std::vector<Shot> before = std::exchange(parts.shots, shotsOf(world, viewport));
    const bool resting = std::ranges::equal(before, parts.shots, [&](const Shot& a, const Shot& b) {
        return a.view.driftFrom(b.view) * viewport.height < 0.25f;
    });
    const engine::Steps gap = world.steps() - std::exchange(parts.drawnAt, world.steps());
    if (!resting || gap > kLongestGap || parts.newRoom || parts.finishNext) parts.film.cut();
    if (unseen) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
    }
    for (int i = parts.finishNext ? Film::kSamples : 0; i >= 0; --i) {
        parts.drawFrame(world, lighting, viewport);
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
    if (unseen) {
        target.bind();
    } else {
        parts.show(target);
    }
    parts.pictures.endFrame();
}

/// Fills the target with the film's picture, and blackens the rest of it.
void SceneRenderer::Parts::show(const Target& target) {
    target.bind();
    gl::Framebuffer::blacken();
    film.project();
}

void SceneRenderer::drawModel(const engine::SceneObject& model, Viewport viewport, float turnDegrees) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    parts_->baked.bind(SurfacePainter::kBakedUnit);
    parts_->studio.draw(model, viewport, turnDegrees);
}

void SceneRenderer::prepare(const World& world, Viewport viewport) {
    Parts& parts = *parts_;
    parts.drewNewRoom = false;
    if (world.loadingScene()) {
        parts.letGo();
        return;
    }
    parts.letGone = false;
    // Keeping up with a room that has just come in takes much of the frame, and counts against it.
    const Clock::time_point due = Clock::now() + kRehearsalTime;
    parts.keepUp(world);
    if (!parts.newRoom || viewport.width <= 0 || viewport.height <= 0) return;
    if (parts.rehearseSome(world, viewport, due)) return;
    // Now that all is compiled and loaded, the frame that asks for all that the room shows is quick.
    parts.drawAll(world, viewport, true);
}

void SceneRenderer::finishBaking(const World& world) {
    parts_->finishNext = true;
    parts_->follow(world);
    parts_->baked.finish(parts_->stage, Lighting::of(world).lamps, world.steps());
    parts_->patterns.finish();
}

SceneRenderer::Stats SceneRenderer::stats() const { return parts_->stats; }

bool SceneRenderer::readying() const { return parts_->newRoom; }

bool SceneRenderer::drewNewRoom() const { return parts_->drewNewRoom; }

}  // namespace host

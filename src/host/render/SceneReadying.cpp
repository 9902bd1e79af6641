// Readying a room that has come in, so that its first frame in sight waits for no compiler: behind a
// cover, a few steps a frame; or, for the first room, on helper contexts.

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/scene/World.h"
#include "engine/time/Step.h"
#include "engine/visual/Light.h"
#include "host/render/SceneParts.h"
#include "host/render/gl/Draw.h"
#include "host/render/scene/MeshPass.h"

namespace host {

using engine::World;
namespace {

/// How long a frame behind a cover may spend readying a new room, so that the cover keeps moving.
constexpr auto kRehearsalTime = std::chrono::milliseconds(25);
/// How long the first room takes to come up out of the dark.
const engine::Steps kOpeningSteps = engine::stepsFor(0.4f);

/// What a material asks of the driver beyond its numbers. As all pictures and patterns have sides of
/// powers of two, one material of each kind compiles what all of that kind need.
std::tuple<bool, bool, bool> kindOf(const engine::Material& material) {
    return {bool(material.picture), bool(material.emissionPicture),
            SurfacePainter::samplingOf(material).repeat};
}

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

}  // namespace

void SceneRenderer::prepare(const World& world, Viewport viewport) {
    Parts& parts = *parts_;
    parts.drewNewRoom = false;
    parts.endOpening();
    if (world.loadingScene()) {
        parts.letGo();
        return;
    }
    // Keeping up with a room that has just come in takes much of the frame, and counts against it.
    parts.ready(world, viewport, Clock::now() + kRehearsalTime);
}

/// Keeps up with the world, and draws a room that has just come in unseen, so that its first frame in
/// sight has no shader to compile and no picture to load. Unless `rehearseUntil` is empty, frames first
/// rehearse all that play may later ask of the room.
void SceneRenderer::Parts::ready(const World& world, Viewport viewport,
                                 std::optional<Clock::time_point> rehearseUntil) {
    letGone = false;
    keepUp(world);
    if (!newRoom || viewport.width <= 0 || viewport.height <= 0) return;
    if (rehearseUntil && rehearseSome(world, viewport, *rehearseUntil)) return;
    // Now that all is compiled and loaded, the frame that asks for all that the room shows is quick.
    drawAll(world, viewport, true);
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

/// Nothing covers the first room, and compiling the shaders of its first frame takes a software
/// rasteriser seconds. So meanwhile it stays dark behind the UI, which goes on moving. Its first frame
/// is made with the draws kept, and helper contexts compile for those in the background. Then it is
/// drawn unseen, which takes what they compiled from the driver's shader cache, and it comes up out of
/// the dark. Returns whether the frame is to stay dark.
bool SceneRenderer::Parts::open(const World& world, Viewport viewport) {
    switch (opening) {
        case Opening::Dark:
            // So that the UI's own shaders are compiled first, alone.
            opening = Opening::Following;
            return true;
        case Opening::Following:
            // Taking in the room is a frame's work of its own.
            letGone = false;
            keepUp(world);
            opening = Opening::Recording;
            return true;
        case Opening::Recording:
            startReadying(world, viewport);
            opening = Opening::Readying;
            return true;
        case Opening::Readying:
            if (understudies && !understudies->done()) return true;
            understudies.reset();
            ready(world, viewport, std::nullopt);
            opening = Opening::Projecting;
            return true;
        case Opening::Projecting:
            // The film draws to the window, which is being shown, so this context compiles for it: a
            // way a frame.
            film.rehearse(waysProjected);
            if (++waysProjected == Film::kWays) opening = Opening::Brightening;
            return true;
        case Opening::Brightening:
            // The frame after the readying may come many steps later.
            if (openedAt < 0) openedAt = world.steps();
            brightness = std::min(1.f, float(world.steps() - openedAt + 1) / float(kOpeningSteps));
            if (brightness == 1) opening = Opening::Over;
            return false;
        case Opening::Over: return false;
    }
    return false;
}

void SceneRenderer::Parts::startReadying(const World& world, Viewport viewport) {
    std::vector<gl::DrawState> draws;
    {
        gl::DrawRecording recording;
        ready(world, viewport, std::nullopt);
        draws = recording.take();
    }
    // Only kept, the room is still to be drawn.
    newRoom = std::exchange(drewNewRoom, false);
    understudies.emplace(window.makeHelpers(), std::move(draws));
}

/// Whatever comes next may draw with what the helpers compile for, so they finish first.
void SceneRenderer::Parts::endOpening() {
    understudies.reset();
    opening = Opening::Over;
    brightness = 1;
}

}  // namespace host

#include "shell/Curtain.h"

#include "engine/services/Services.h"
#include "engine/visual/Camera.h"
#include "shell/Lookup.h"

namespace shell {
namespace {

/// The host tells whether a room is ready only once it has drawn it, and it may run ten steps between
/// drawings.
constexpr float kShortestReadying = 0.25f;
constexpr float kLongestReadying = 30;

}  // namespace

engine::Image& curtain(const engine::World& world) { return getNamed<engine::Image>(world, "Loading"); }

engine::Color coverFrom(const engine::World& world) {
    const engine::Image& image = curtain(world);
    return image.enabled() ? image.color : engine::kBlack.withAlpha(0);
}

void darkenFrom(const engine::World& world, engine::Color from, float progress) {
    curtain(world).color = engine::lerp(from, engine::kBlack, engine::clamp(progress, 0, 1));
}

void tint(const engine::World& world, std::string_view name, engine::Color color, float alpha) {
    if (auto* graphic = findNamed<engine::Graphic>(world, name)) {
        graphic->color = color.withAlpha(engine::clamp(alpha, 0, 1));
    }
}

bool mayLift(const engine::World& world, float waited) {
    return waited >= kLongestReadying || (waited >= kShortestReadying && world.services().device.sceneReady);
}

void narrowView(const engine::World& world, float wide, float progress) {
    world.mainCamera().fieldOfView = engine::lerp(wide, 20, progress);
}

}  // namespace shell

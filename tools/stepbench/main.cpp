// Times one step of a large scene: 8,000 objects, of which 600 are active, with 60 colliders.

#include <fmt/core.h>

#include "engine/data/DataFolder.h"
#include "engine/data/GameFile.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "playtest/Timing.h"

namespace {

constexpr int kObjects = 8000;
constexpr int kObjectsPerRoom = 600;
constexpr int kSteps = 20000;

/// Stands for a puzzle's work in each step.
class Counter : public engine::Component {
    void update() override { ++steps_; }
    int steps_ = 0;
};

/// Every tenth object has a collider and a behaviour, and some of those a body that lies on the one before.
void furnish(engine::SceneObject& room, int objects) {
    for (int i = 0; i < objects - 1; ++i) {
        engine::SceneObject& thing = room.addChild(std::make_unique<engine::SceneObject>("thing"));
        const bool stacked = i % 100 == 10;
        thing.setPosition({static_cast<float>(stacked ? i - 10 : i) * 0.02f, stacked ? 0.2f : 0, 0});
        if (i % 10 != 0) continue;
        thing.add<engine::BoxCollider>().size = engine::Vec3(0.15f);
        thing.add<Counter>();
        if (stacked) thing.add<engine::Body>();
    }
}

}  // namespace

int main() {
    const engine::DataFolder data(".");
    const engine::GameFile game;
    engine::Services services;
    engine::World world(data, game, services);
    for (int made = 0; made < kObjects; made += kObjectsPerRoom) {
        auto room = std::make_unique<engine::SceneObject>("room");
        room->setActive(made == 0);
        furnish(*room, std::min(kObjectsPerRoom, kObjects - made));
        world.add(std::move(room));
    }

    fmt::print("at rest: {:.4f} ms a step\n", playtest::medianMilliseconds(kSteps, [&] { world.step(); }));
    engine::SceneObject& slider = world.topLevel().front()->child(20);
    fmt::print("one collider moving: {:.4f} ms a step\n", playtest::medianMilliseconds(kSteps, [&] {
                   slider.setPosition({0.6f + 0.1f * std::sin(world.time()), 0, 0});
                   world.step();
               }));
}

#include "puzzles/props/FloorImpact.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace puzzles {

const engine::Registration<FloorImpact> kFloorImpact("FloorImpact");

void FloorImpact::describe(engine::Schema<FloorImpact>& schema) {
    schema.field("smallImpact", &FloorImpact::smallImpact);
}

void FloorImpact::onCollisionEnter(engine::SceneObject& other) {
    const auto hitBy = [&](std::string_view part) { return other.name().find(part) != std::string::npos; };
    auto& sound = object().get<engine::AudioSource>();
    if (hitBy("Screw")) sound.play();
    if (hitBy("Lever_Item")) {
        sound.play();
        // The spot rode down with the lever, but must not vanish with it when it is picked up.
        named("focus_lever_item").setParent(&named("D1"));
    }
    if (hitBy("Shield")) {
        sound.clip = smallImpact;
        sound.play();
    }
}

}  // namespace puzzles

/*
 * Copies the room's MainPuzzleComplete on each update. The copy picks the lamp's look and the
 * press sound, and decides whether a drag moves the drawer, while the key's collider depends on
 * the drawer's position alone.
 */
#include "puzzles/slides/Shufl_z_axis.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "rooms/Door_L1.h"

namespace puzzles {

const engine::Registration<Shufl_z_axis> kShufl_z_axis("Shufl_z_axis");

void Shufl_z_axis::describe(engine::Schema<Shufl_z_axis>& schema) {
    describeDrag(schema, "minZ", "maxZ");
    schema.required("Key", &Shufl_z_axis::Key).required("indicatorLights", &Shufl_z_axis::indicatorLights);
}

void Shufl_z_axis::update() {
    mainPuzzleComplete = named("L2").get<rooms::Door_L1>().MainPuzzleComplete;
    const engine::Color color = mainPuzzleComplete ? engine::kGreen : engine::kRed;
    // The bool serves as the index: false gives material 0 with red, true gives material 1 with
    // green.
    IndicatorLamp{indicatorLights[mainPuzzleComplete], color}.showOn(lamp());

    const float out = valueOf(Coordinate::LocalZ);
    // Exactly 0.1 is not far enough unless it is also travel.max.
    Key->setEnabled(out == travel.max || (out > 0.1f && out < travel.max));
}

void Shufl_z_axis::onPress() {
    grab();
    // The lamp has the sound of the lock's rattle.
    engine::playSound(mainPuzzleComplete ? object() : lamp());
}

void Shufl_z_axis::onDrag() {
    if (mainPuzzleComplete) shift(Coordinate::LocalZ, -takeMovement().y);
}

}  // namespace puzzles

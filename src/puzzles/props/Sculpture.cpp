/*
 * Swaps the whole sculpture for a broken copy when "sculpt_sphere" hits it, then fades the
 * materials and moves FocusSphere to the amber. MainPart doubles as the flag that the break has
 * happened, so a second hit does nothing.
 */
#include "puzzles/props/Sculpture.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"

namespace puzzles {

const engine::Registration<Sculpture> kSculpture("Sculpture");

void Sculpture::describe(engine::Schema<Sculpture>& schema) {
    schema.required("Sculpt", &Sculpture::Sculpt).required("BrokenSculpt", &Sculpture::BrokenSculpt);
    schema.required("Level", &Sculpture::Level).required("FocusSphere", &Sculpture::FocusSphere);
    schema.required("Granit", &Sculpture::Granit).required("Marble", &Sculpture::Marble);
}

void Sculpture::onCollisionEnter(engine::SceneObject& other) {
    if (other.name() != "sculpt_sphere" || MainPart) return;
    // The copy takes its pose from Sculpt, so it has to be made before Sculpt is destroyed below.
    engine::SceneObject& broken = world().copy(BrokenSculpt, Sculpt->position(), Sculpt->rotation());
    broken.setLocalScale(engine::Vec3(0.05f));
    broken.setParent(&*Level);
    engine::playSound(object());
    MainPart = broken.child(0);
    Sculpt->destroy();
    run(FadeOutKey());
}

engine::Routine Sculpture::FadeOutKey() {
    // Kept from the start: once a quick player has taken the amber, its name belongs to an icon.
    const Object amber = named("Amber_Item");
    // The seconds left are also the opacity passed on: 2 at first, 1 after one second, so values
    // below 1 come only in the last second.
    for (float left = 2; left >= 0; left -= frameTime()) {
        setOpacity(left);
        co_await engine::nextFrame;
    }
    MainPart->setActive(false);
    FocusSphere->setPosition(amber->position());
}

// The materials are shared and keep the last value written, which is why start() sets them back to
// 1.
void Sculpture::setOpacity(float opacity) {
    Granit->setNumber("_Transparency", opacity);
    Marble->setNumber("_Transparency", opacity);
}

}  // namespace puzzles

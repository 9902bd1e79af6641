/*
 * Swings a clock hand by turning its centre, `orb`, and tells the library's room when the hand
 * reaches or leaves its mark. start makes the hand a child of `orb`, without which turning `orb`
 * in onDrag would not carry it along.
 */
#include "puzzles/dials/PaddleController.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/Notch.h"
#include "puzzles/mechanics/ScreenAngleDrag.h"
#include "rooms/Door_L8.h"

namespace puzzles {

const engine::Registration<PaddleController> kPaddleController("PaddleController");

void PaddleController::describe(engine::Schema<PaddleController>& schema) {
    schema.required("orb", &PaddleController::orb).field("radius", &PaddleController::radius);
}

void PaddleController::start() {
    if (object().parent() != &*orb) object().setParent(&*orb);
    // The hand is moved up from wherever it was placed, so its placed position acts as the centre
    // of its circle.
    object().setPosition(object().position() + engine::kUp * radius);
}

void PaddleController::onDrag() {
    constexpr ScreenAngleDrag kFromUpright{.baseAngle = 90};
    const float before = orb->euler().z;
    ScreenAngleDrag::turn(*orb, kFromUpright.angle(*orb));
    if (crossesNotch(before, orb->euler().z, 15)) engine::playSound(object());
}

void PaddleController::report(const engine::SceneObject& mark, bool placed) {
    auto& room = named("L8").get<rooms::Door_L8>();
    // Both names must match: the minute hand touching "h_point" changes nothing.
    if (object().name() == "Minute_arrow" && mark.name() == "m_point") room.minPlaced = placed;
    if (object().name() == "Hour_arrow" && mark.name() == "h_point") room.hourPlaced = placed;
}

}  // namespace puzzles

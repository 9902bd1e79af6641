#include "puzzles/turns/RichagDrag.h"

#include "boxlevels/Level_eb2.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace puzzles {

const engine::Registration<RichagDrag> kRichagDrag("RichagDrag");

void RichagDrag::describe(engine::Schema<RichagDrag>& schema) {
    describeDrag(schema, "minY", "maxY");
    // While the pointer is down, the way back is off: that says as much as a flag would.
    schema.required("Box", &RichagDrag::Box).ignores({"mouseDown"});
}

void RichagDrag::update() {
    if (valueOf(Coordinate::TurnZ) == travel.max) {
        fullRot = true;
        boxOpened |= Box->get<boxlevels::Level_eb2>().boxPreOpened;
    }
    if (turnBack(10)) fullRot = false;
}

void RichagDrag::onRelease() {
    restoreRotation = true;
    if (boxOpened) callAfter(0.5f, &RichagDrag::LateCall);
    if (!fullRot) return;
    engine::playSound(object());
    log("sound");
}

void RichagDrag::LateCall() {
    auto& chest = Box->get<boxlevels::Level_eb2>();
    chest.unFocus();
    chest.BoxOpen();
}

}  // namespace puzzles

/*
 * Moves the drawer a little each frame, according to whether it has passed its catch, is let go,
 * or is being pulled. UnlockBox() permits pulling, and reaching the catch sets `actDone`, which is
 * never cleared, so from then on the pointer no longer matters. open() runs once, on the first
 * frame after that.
 */
#include "puzzles/holds/FinalBox.h"

#include "boxlevels/Level_3_1.h"
#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "localisation/LabelLiteral.h"
#include "puzzles/mechanics/InputBlocked.h"

namespace puzzles {

const engine::Registration<FinalBox> kFinalBox("FinalBox");

void FinalBox::describe(engine::Schema<FinalBox>& schema) {
    using S = FinalBox;
    schema.required("Box", &S::Box).required("FBox", &S::FBox).field("speed", &S::speed);
    schema.required("target1", &S::target1).required("target2", &S::target2);
    schema.required("Magnet", &S::Magnet).required("SoundOpen", &S::SoundOpen);
    schema.watch("fboxUnlocked", &S::fboxUnlocked).watch("opened", &S::opened);
    schema.method("UnlockBox", &S::UnlockBox);
}

void FinalBox::UnlockBox() {
    Box->SendHint(60_label);
    fboxUnlocked = true;
}

void FinalBox::update() {
    auto& rubbing = FBox->get<engine::AudioSource>();
    if (actDone) {
        rubbing.stop();
        slideToward(target2->position(), speed);
        if (!opened) open();
    } else if (!mdown) {
        rubbing.stop();
        slideToward(stpos, speed);
    } else if (canBePulled()) {
        if (!rubbing.isPlaying()) rubbing.play();
        // Pulling is five times slower than springing back: 0.5 against 2.5 units a second at the
        // default speed.
        slideToward(target1->position(), speed / 5);
    }
    if (engine::samePose(FBox->position(), target1->position())) actDone = true;
    // Read last, so the branches above act on the pointer as it was in the previous frame.
    mdown = input().pointerHeld();
}

bool FinalBox::canBePulled() const {
    return fboxUnlocked && camera::orbitCamera(world()).CurrentFocus == "focus_final_box" &&
           !inputBlocked(world());
}

void FinalBox::slideToward(engine::Vec3 target, float unitsPerSecond) {
    if (FBox->position() == target) return;
    FBox->setPosition(engine::moveToward(FBox->position(), target, unitsPerSecond * frameTime()));
}

void FinalBox::open() {
    engine::setBoxCollider(*FBox, false);
    engine::playSound(*SoundOpen);
    opened = true;
    engine::setBoxCollider(*Magnet, true);
    camera::orbitCamera(world()).unFocusCamera();
    Box->BoxOpened = true;
}

}  // namespace puzzles

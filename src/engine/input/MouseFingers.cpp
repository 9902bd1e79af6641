/*
 * Translates mouse moves and buttons into the touches of two fingers, fed to the input at once.
 * `ring_` holds a value for as long as the second finger is down, whether or not the right button
 * carries it.
 */
#include "engine/input/MouseFingers.h"

namespace engine {

void MouseFingers::moveTo(Vec2 pixel) {
    position_ = pixel;
    if (leftHeld_) {
        input_.fingerMoved(kFirstFinger, pixel);
    } else {
        input_.hover(pixel);
    }
    if (rightHeld_) {
        ring_ = pixel;
        input_.fingerMoved(kSecondFinger, pixel);
    }
}

void MouseFingers::press(Button button) {
    if (button == Button::Left) {
        leftHeld_ = true;
        input_.fingerDown(kFirstFinger, position_, FingerRole::Primary);
    } else if (ring_) {
        // The finger was left down by an earlier click, so this press lifts it.
        liftSecond();
    } else {
        rightHeld_ = true;
        ring_ = position_;
        input_.fingerDown(kSecondFinger, position_, FingerRole::Secondary);
    }
}

void MouseFingers::release(Button button) {
    if (button == Button::Right) {
        // Stops the carrying but sends no lift.
        rightHeld_ = false;
    } else if (leftHeld_) {
        leftHeld_ = false;
        input_.fingerUp(kFirstFinger);
    }
}

void MouseFingers::liftAll() {
    release(Button::Left);
    if (ring_) liftSecond();
}

void MouseFingers::liftSecond() {
    rightHeld_ = false;
    ring_.reset();
    input_.fingerUp(kSecondFinger);
}

}  // namespace engine

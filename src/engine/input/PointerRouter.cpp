/*
 * Works out which object each finger is over and sends it press, drag, release, click, enter and
 * exit events. Each step routes all touches, and a finger's record lives from its first touch to
 * its release. What is under the finger is updated first, then the phase of the touch decides what
 * follows. UI elements hide the colliders behind them. The last press is shared by all fingers, to
 * count repeated clicks.
 */
#include "engine/input/PointerRouter.h"

#include <ranges>

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/visual/Camera.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

constexpr float kRepeatClickSeconds = 0.3f;

void tell(const Ref<SceneObject>& object, Kind kind, const Touch& touch, int clickCount = 0) {
    const PointerEvent event{kind, touch.finger, touch.position, touch.movement, clickCount};
    if (object) object->notify([&](Component& component) { component.onPointer(event); });
}

void tell(const Ref<SceneObject>& object, void (Component::*callback)()) {
    if (object) object->notify(callback);
}

}  // namespace

SceneObject* PointerRouter::objectAt(const World& world, Vec2 pixel) {
    SceneObject* element = uiAt(world, pixel);
    return element ? element : colliderAt(world, pixel);
}

SceneObject* PointerRouter::uiAt(const World& world, Vec2 pixel) {
    // Goes from the end of the order, so the last graphic that takes hits and contains the pixel
    // wins.
    for (const Graphic* graphic : graphicsInOrder(world) | std::views::reverse) {
        if (graphic->takesHits && graphic->contains(pixel)) return &graphic->object();
    }
    return nullptr;
}

SceneObject* PointerRouter::colliderAt(const World& world, Vec2 pixel) {
    const Camera* camera = world.tryMainCamera();
    if (!camera) return nullptr;
    // A collider on a layer that the camera leaves out cannot be hit.
    const auto hit =
        world.physics().cast(camera->rayThrough(pixel), kEndless, kDefaultLayers & camera->layers);
    return hit ? hit->object : nullptr;
}

void PointerRouter::step(World& world) {
    // The touch is still listed in the step of its release, so the flag lasts through that step.
    if (!world.input().primaryTouch()) pressedOnUi_ = false;
    for (const Touch& touch : world.input().touches()) route(world, touch);
}

void PointerRouter::route(World& world, const Touch& touch) {
    Finger& finger = fingers_[touch.finger];
    SceneObject* element = uiAt(world, touch.position);
    // Must come before `press`, which takes the object under the finger as the pressed one.
    passOver(finger, touch, element ? element : colliderAt(world, touch.position));

    if (touch.phase == TouchPhase::Began) {
        // Comparing addresses works because both refer to the same list of touches.
        if (&touch == world.input().primaryTouch()) {
            pressedOnUi_ = element != nullptr;
            finger.grips = !pressedOnUi_;
        }
        press(finger, touch, world.steps());
    } else if (touch.phase == TouchPhase::Ended) {
        release(finger, touch);
        // Ends the life of `finger`, so nothing may use it after this.
        fingers_.erase(touch.finger);
    } else {
        hold(finger, touch);
    }
}

void PointerRouter::press(Finger& finger, const Touch& touch, Steps now) {
    finger.pressed = finger.over;
    finger.origin = touch.position;
    // Three quick presses on one object count 1, 2, 3. A slower press, or one elsewhere, keeps the
    // record's initial 1.
    if (finger.pressed == lastPressed_ && now - lastPressStep_ < stepsFor(kRepeatClickSeconds)) {
        finger.clickCount = lastClickCount_ + 1;
    }
    lastPressed_ = finger.pressed;
    lastPressStep_ = now;
    lastClickCount_ = finger.clickCount;

    if (finger.grips) tell(finger.pressed, &Component::onPress);
    tell(finger.pressed, Kind::Press, touch, finger.clickCount);
}

void PointerRouter::hold(Finger& finger, const Touch& touch) {
    if (finger.grips) tell(finger.pressed, &Component::onDrag);
    // Once set it stays set, so coming back to the origin does not make a click possible again.
    // Being 6 across and 8 down is 10 pixels, still short of a drag.
    if (glm::distance(touch.position, finger.origin) >= kDragThreshold) finger.dragging = true;
    if (finger.dragging && touch.phase == TouchPhase::Moved) tell(finger.pressed, Kind::Drag, touch);
}

void PointerRouter::release(Finger& finger, const Touch& touch) {
    if (finger.grips) tell(finger.pressed, &Component::onRelease);
    tell(finger.pressed, Kind::Release, touch, finger.clickCount);
    // A finger that slid off the object without dragging gets neither DragEnd nor Click.
    if (finger.dragging) {
        tell(finger.pressed, Kind::DragEnd, touch);
    } else if (finger.over == finger.pressed) {
        tell(finger.pressed, Kind::Click, touch, finger.clickCount);
    }
    // The finger is gone, so whatever it was over gets its Exit, after the events above.
    passOver(finger, touch, nullptr);
}

void PointerRouter::passOver(Finger& finger, const Touch& touch, SceneObject* object) {
    if (finger.over.get() == object) return;
    tell(finger.over, Kind::Exit, touch);
    // Set between the two calls, so Exit reaches the old object and Enter the new one.
    finger.over = object;
    tell(finger.over, Kind::Enter, touch);
}

}  // namespace engine

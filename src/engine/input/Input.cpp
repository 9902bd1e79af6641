/*
 * Queues what the host feeds in and turns it into the state of one step at a time. The feeding
 * methods just append to the queue. `beginStep` first clears what belonged to the last step, then
 * applies events in order until one has to wait. The queries read the result and change nothing.
 * While `primaryDown_` is set, the front of `touches_` is the primary pointer, and adding or
 * removing touches must keep it so.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Ref.h"

namespace engine {
namespace {

constexpr float kAxisUnitsPerPixel = 0.1f;

}  // namespace

// Testing `primaryDown_` first matters, since `primaryTouch` is null without it.
bool Input::pointerPressed() const { return primaryDown_ && primaryTouch()->phase == TouchPhase::Began; }
// True from the step of the press, but no longer in the step of the release.
bool Input::pointerHeld() const { return primaryDown_ && !pointerReleased(); }
bool Input::pointerReleased() const { return primaryDown_ && primaryTouch()->phase == TouchPhase::Ended; }

float Input::axis(std::string_view name) const {
    // A movement of 25 pixels gives 2.5.
    if (name == "Mouse X") return pointerMovement_.x * kAxisUnitsPerPixel;
    if (name == "Mouse Y") return pointerMovement_.y * kAxisUnitsPerPixel;
    throw Fault("there is no input axis '" + std::string(name) + "'");
}

bool Input::keyPressed(Key key) const { return pressedKeys_[static_cast<int>(key)]; }
bool Input::keyHeld(Key key) const { return heldKeys_[static_cast<int>(key)]; }

void Input::fingerDown(int finger, Vec2 position, FingerRole role) {
    fed_.push_back({Event::Kind::Down, finger, position, role});
}

void Input::fingerMoved(int finger, Vec2 position) { fed_.push_back({Event::Kind::Move, finger, position}); }
void Input::fingerUp(int finger) { fed_.push_back({Event::Kind::Up, finger}); }
void Input::hover(Vec2 position) { fed_.push_back({Event::Kind::Hover, 0, position}); }
void Input::keyDown(Key key) { fed_.push_back({Event::Kind::KeyDown, static_cast<int>(key)}); }
void Input::keyUp(Key key) { fed_.push_back({Event::Kind::KeyUp, static_cast<int>(key)}); }

void Input::beginStep() {
    // Must come before the erase, because it looks at the front touch, which is about to go.
    if (pointerReleased()) primaryDown_ = false;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch = {touch.finger, touch.position, Vec2(0), TouchPhase::Still};
    pointerMovement_ = Vec2(0);
    pressedKeys_.reset();

    // Stops at the first event that must wait, even if later ones could go ahead, so that the
    // order holds.
    for (; !fed_.empty() && !mustWait(fed_.front()); fed_.pop_front()) apply(fed_.front());
}

// A press, the last move of a drag and a release each get a step of their own, so that the game sees every
// one at its own place, however slowly frames are drawn.
bool Input::mustWait(const Event& event) {
    // For a key event the id is a key, so a touch found here means nothing and those cases ignore
    // it.
    const Touch* touch = touchOf(event.id);
    switch (event.kind) {
        // Until the ended touch is erased, `addTouch` could not make a new finger primary, and the
        // same finger would be taken for one already down.
        case Event::Kind::Down: return pointerReleased() || (touch && touch->phase == TouchPhase::Ended);
        case Event::Kind::Move: return touch && touch->phase == TouchPhase::Began;
        // A press, two moves and a release fed together take three steps: Began, then Moved with
        // both moves summed, then Ended.
        case Event::Kind::Up: return touch && touch->phase != TouchPhase::Still;
        case Event::Kind::Hover: return pointerReleased();
        case Event::Kind::KeyDown: return false;
        case Event::Kind::KeyUp: return pressedKeys_[event.id];
    }
    return false;
}

void Input::apply(const Event& event) {
    Touch* touch = touchOf(event.id);
    switch (event.kind) {
        case Event::Kind::Down:
            if (!touch) addTouch(event);
            break;
        case Event::Kind::Move:
            if (!touch || touch->phase == TouchPhase::Ended || touch->position == event.position) break;
            touch->movement += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Moved;
            if (touch == primaryTouch()) movePointer(event.position);
            break;
        case Event::Kind::Up:
            if (touch) touch->phase = TouchPhase::Ended;
            break;
        case Event::Kind::Hover:
            if (!primaryDown_) movePointer(event.position);
            break;
        case Event::Kind::KeyDown:
            // Tested before the key is marked as held, so a repeated key down is not a new press.
            if (!heldKeys_[event.id]) pressedKeys_.set(event.id);
            heldKeys_.set(event.id);
            break;
        case Event::Kind::KeyUp: heldKeys_.reset(event.id); break;
    }
}

void Input::addTouch(const Event& event) {
    // Also true with no touches at all. If the primary finger lifts while another stays down, a
    // new finger by order is not primary.
    const bool first =
        std::ranges::all_of(touches_, [](auto& old) { return old.phase == TouchPhase::Ended; });
    const bool primary = event.role == FingerRole::ByOrder ? first : event.role == FingerRole::Primary;
    if (primary && !primaryDown_) {
        touches_.insert(touches_.begin(), {event.id, event.position});
        primaryDown_ = true;
        // The pointer jumps to the press, and the jump does not count as movement.
        pointer_ = event.position;
        pointerMovement_ = Vec2(0);
    } else {
        touches_.push_back({event.id, event.position});
    }
}

void Input::movePointer(Vec2 position) {
    pointerMovement_ += position - pointer_;
    pointer_ = position;
}

// The pointer goes stale once a touch is added or erased.
Touch* Input::touchOf(int finger) {
    const auto found = std::ranges::find(touches_, finger, &Touch::finger);
    return found == touches_.end() ? nullptr : &*found;
}

}  // namespace engine

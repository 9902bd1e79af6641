/*
 * Empties SDL's event queue into the game's input, with positions turned into logical pixels. The
 * mouse goes through MouseFingers, while touches get a place in a list whose index is the finger's
 * number. A press must start on the screen, but moves and releases are followed anywhere. Closing
 * and exposure are only noted, for the owner to ask about.
 */
#include "host/window/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "host/window/Window.h"

namespace host {

using engine::Key;
using engine::Vec2;

namespace {

/// A press on the black bars must not reach a panel that is parked beside the screen.
bool isOnScreen(Vec2 pixel) {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= engine::kScreenWidth &&
           pixel.y <= engine::kScreenHeight;
}

std::optional<Key> keyOf(SDL_Keycode code) {
    // Both enums must list the digits in order: SDLK_7 lies 7 past SDLK_0, and so gives the key 7
    // past Digit0.
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    switch (code) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this code; Escape stands in for it on a keyboard.
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return {};
    }
}

}  // namespace

EventPump::EventPump(const Window& window, engine::Input& input, bool devKeys)
    : window_(window), input_(input), devKeys_(devKeys), mouse_(input) {
    // Otherwise SDL would also report each touch as a mouse event, and the mouse as a touch, and
    // one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();  // Or an input method, or a keyboard on the screen, would come up.
}

void EventPump::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (input_.gyroscopeEnabled) {
        // Opened when the game first wants it, then kept even if it is switched off again.
        if (!gyroscope_) gyroscope_.emplace();
        gyroscope_->update(input_.attitude);
    }
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_MOUSEMOTION: mouse_.moveTo(window_.toLogical({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle(event.key); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // The button may be let go while another window has the focus, and would then seem
                // held for ever.
                case SDL_WINDOWEVENT_FOCUS_LOST: mouse_.liftAll(); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                // Stays set until takeExposed() reads it.
                case SDL_WINDOWEVENT_RESTORED: exposed_ = true; break;
                default: break;
            }
            break;
    }
}

void EventPump::handle(const SDL_MouseButtonEvent& event) {
    using Button = engine::MouseFingers::Button;
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const Button button = event.button == SDL_BUTTON_LEFT ? Button::Left : Button::Right;
    // Moved first, so that the button acts where the event happened and the test below sees the
    // new position.
    mouse_.moveTo(window_.toLogical({event.x, event.y}));
    // A release counts off the screen too, or a drag that ends on the bars would never end.
    if (event.state == SDL_RELEASED) {
        mouse_.release(button);
    } else if (isOnScreen(mouse_.position())) {
        mouse_.press(button);
    }
}

void EventPump::handle(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but it has already moved the mouse with them.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const FingerId id(event.touchId, event.fingerId);
    // SDL gives a finger's position as a fraction of the window: 0.5 across 800 pixels is 400.
    const Vec2 pixel = window_.toLogical(Vec2(event.x, event.y) * window_.size());

    auto place = std::ranges::find(fingers_, std::optional(id));
    if (place != fingers_.end()) {
        const int finger = static_cast<int>(place - fingers_.begin());
        // Lifting also moves the finger first, so it goes up from its last position.
        input_.fingerMoved(finger, pixel);
        if (event.type != SDL_FINGERUP) return;
        input_.fingerUp(finger);
        place->reset();
    } else if (event.type == SDL_FINGERDOWN && isOnScreen(pixel)) {
        // With fingers 0, 1 and 2 down, lifting 1 empties its place and the next touch becomes 1.
        // The list never shrinks, so the others keep their numbers.
        place = std::ranges::find(fingers_, std::optional<FingerId>());
        if (place == fingers_.end()) place = fingers_.emplace(place);
        *place = id;
        input_.fingerDown(static_cast<int>(place - fingers_.begin()), pixel);
    }
}

void EventPump::handle(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    // Repeats of a held key are dropped, so one press gives one keyDown.
    if (!key || event.repeat || (key != Key::Back && !devKeys_)) return;
    if (event.state == SDL_PRESSED) {
        input_.keyDown(*key);
    } else {
        input_.keyUp(*key);
    }
}

}  // namespace host

#pragma once

#include <SDL_events.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/input/MouseFingers.h"
#include "host/window/Gyroscope.h"

namespace host {

class Window;

/// Feeds a game's input from the window: touches, the mouse as two fingers, keys and the gyroscope.
class EventPump {
public:
    /// A phone has only the back key; `devKeys` lets the others through.
    EventPump(const Window& window, engine::Input& input, bool devKeys);

    /// Passes on all that has happened since the last call.
    void pump();

    bool closeRequested() const { return closeRequested_; }
    /// Whether the window has had to be shown afresh since the last call, as when it was covered.
    bool takeExposed() { return std::exchange(exposed_, false); }
    /// Where the mouse's second finger rests.
    std::optional<engine::Vec2> ring() const { return mouse_.ring(); }

private:
    using FingerId = std::pair<SDL_TouchID, SDL_FingerID>;

    void handle(const SDL_Event& event);
    void handle(const SDL_MouseButtonEvent& event);
    void handle(const SDL_TouchFingerEvent& event);
    void handle(const SDL_KeyboardEvent& event);

    const Window& window_;
    engine::Input& input_;
    bool devKeys_;
    engine::MouseFingers mouse_;
    /// The game knows each finger by its lowest free place here.
    std::vector<std::optional<FingerId>> fingers_;
    std::optional<Gyroscope> gyroscope_;
    bool closeRequested_ = false;
    bool exposed_ = false;
};

}  // namespace host

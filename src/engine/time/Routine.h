#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/time/Step.h"

namespace engine {

/// What a routine can `co_await`.
struct Wait {
    float seconds = 0;
};
inline constexpr Wait nextFrame{};
constexpr Wait seconds(float amount) { return {amount}; }

/// Work that is spread over steps, written as a coroutine and started with Component::run. Copies
/// name the same routine, so one kept in a field can be stopped and later run on from where it was.
/// Parameters outlive the call: take them by value, and objects as a Ref.
class Routine {
public:
    struct promise_type {
        Steps wait = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait pause) {
            wait = stepsFor(pause.seconds);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;

    bool running() const;
    /// Keeps its place.
    void stop() const;

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;

    struct State {
        explicit State(Handle handle) : coroutine(handle) {}
        State(const State&) = delete;
        ~State() { coroutine.destroy(); }

        Handle coroutine;
        bool running = false;
        bool listed = false;
        bool executing = false;
        Steps due = 0;
    };

    explicit Routine(Handle handle);

    std::shared_ptr<State> state_;
};

}  // namespace engine

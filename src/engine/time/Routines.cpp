/*
 * Runs coroutines in slices: run() executes one at once up to its first wait, and step() resumes
 * those that are due. Stopping only clears a flag, so the coroutine stays suspended at its place,
 * and its entry remains until the sweep that ends step().
 */
#include "engine/time/Routines.h"

#include <utility>

#include "engine/scene/World.h"

namespace engine {

Routine::Routine(Handle handle) : state_(std::make_shared<State>(handle)) {}

bool Routine::running() const { return state_ && state_->running; }

void Routine::stop() const {
    if (state_) state_->running = false;
}

void Routines::run(Component& owner, const Routine& routine) {
    const std::shared_ptr<Routine::State> state = routine.state_;
    if (!state || state->running || state->coroutine.done()) return;
    state->running = true;
    // A routine stopped and run again before the sweep is still listed; a second entry would
    // outlive the need for it.
    if (!std::exchange(state->listed, true)) entries_.push_back({owner, state});
    // A routine that stops and reruns itself is already executing, and resuming a coroutine that
    // is not suspended is undefined.
    if (!state->executing) resume(owner, *state);
}

void Routines::resume(Component& owner, Routine::State& state) {
    state.executing = true;
    state.coroutine.resume();
    state.executing = false;

    const Routine::promise_type& promise = state.coroutine.promise();
    // At least one step, so nextFrame, a wait of 0, goes on in step 11 when awaited in step 10.
    state.due = owner.world().steps() + std::max<Steps>(promise.wait, 1);
    if (state.coroutine.done() || !owner.object().isActive()) state.running = false;
    if (promise.failure) owner.world().guarded(owner, [&] { std::rethrow_exception(promise.failure); });
}

void Routines::stopAll(const Component& owner) {
    for (const Entry& entry : entries_) {
        if (entry.owner.get() == &owner) entry.state->running = false;
    }
}

void Routines::stopInactive() {
    for (const Entry& entry : entries_) {
        if (!entry.owner || !entry.owner->object().isActive()) entry.state->running = false;
    }
}

void Routines::step(Steps now) {
    // By index, since a routine may start others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Component* owner = entries_[i].owner.get();
        // Refers to the shared state and not to the entry, since a routine started during resume()
        // may make the vector move its entries.
        Routine::State& state = *entries_[i].state;
        if (!owner) state.running = false;
        if (state.running && state.due <= now) resume(*owner, state);
    }
    std::erase_if(entries_, [](const Entry& entry) {
        // Clearing `listed` along with the entry lets run() list the routine again later.
        entry.state->listed = entry.state->running;
        return !entry.state->listed;
    });
}

}  // namespace engine

/*
 * Keeps calls sorted by the step they are due and performs each once, dropping those whose owner
 * is gone.
 */
#include "engine/time/DelayedCalls.h"

#include "engine/scene/World.h"

namespace engine {

CallId DelayedCalls::add(Component& owner, Steps due, std::function<void()> action) {
    const CallId id{++issued_};
    calls_.emplace(std::max(due, earliest_), Call{id, owner, std::move(action)});
    return id;
}

void DelayedCalls::cancel(CallId id) {
    std::erase_if(calls_, [&](const auto& entry) { return entry.second.id == id; });
}

void DelayedCalls::cancelAll(const Component& owner) {
    std::erase_if(calls_, [&](const auto& entry) { return entry.second.owner.get() == &owner; });
}

void DelayedCalls::runDue(Steps now) {
    // Set before the loop, so a call added while step 10 runs waits for step 11, and one that
    // keeps renewing itself cannot trap the loop.
    earliest_ = now + 1;
    while (!calls_.empty() && calls_.begin()->first <= now) {
        // Taken out first, so that the action may add or cancel calls freely.
        const Call call = std::move(calls_.extract(calls_.begin()).mapped());
        if (call.owner) call.owner->world().guarded(*call.owner, call.action);
    }
}

}  // namespace engine

/*
 * Keeps the live components by class and runs their start and update phases. A newcomer waits in
 * arrivals_ until startArrivals() starts it and moves it to the update lists it still wants.
 * Removal takes it out of its class at once, but the phase lists keep the pointer until
 * forgetRemoved(), so that they do not shrink under a running loop.
 */
#include "engine/scene/LiveComponents.h"

#include <utility>

#include "engine/scene/World.h"

namespace engine {

void LiveComponents::add(Component& component) {
    List& peers = byClass_[typeid(component)];
    component.liveIndex_ = peers.size();
    peers.push_back(&component);
    // One that left and returned before forgetRemoved() is still queued and must not be listed
    // twice.
    if (!std::exchange(component.queued_, true)) arrivals_.push_back(&component);
}

void LiveComponents::remove(Component& component) {
    List& peers = byClass_[typeid(component)];
    // The last peer fills the gap: removing A from A, B, C leaves C, B, and C takes index 0. This
    // changes the order within a class.
    peers.back()->liveIndex_ = component.liveIndex_;
    peers[component.liveIndex_] = peers.back();
    peers.pop_back();
    departures_.push_back(&component);
}

void LiveComponents::forgetRemoved() {
    if (departures_.empty()) return;
    // One that came back in the meantime keeps its place in the order.
    for (Component* component : departures_) component->queued_ = component->live_;
    departures_.clear();
    for (List* list : {&arrivals_, &updating_, &updatingLate_}) {
        std::erase_if(*list, [](const Component* component) { return !component->queued_; });
    }
}

std::span<Component* const> LiveComponents::ofClass(const std::type_info& type) const {
    const auto found = byClass_.find(type);
    if (found == byClass_.end()) return {};
    return found->second;
}

void LiveComponents::startArrivals() {
    forgetRemoved();
    // A start may bring further arrivals, which start in this same phase.
    for (std::size_t i = 0; i < arrivals_.size(); ++i) {
        Component& component = *arrivals_[i];
        if (!component.live_) {
            // Cleared so that add() can queue it again when it comes back.
            component.queued_ = false;
            continue;
        }
        if (!std::exchange(component.started_, true)) {
            component.world().guarded(component, [&] { component.start(); });
        }
        if (component.updates_) updating_.push_back(&component);
        if (component.updatesLate_) updatingLate_.push_back(&component);
    }
    arrivals_.clear();
}

void LiveComponents::update() { runPhase(updating_, &Component::update, &Component::updates_); }

void LiveComponents::lateUpdate() {
    runPhase(updatingLate_, &Component::lateUpdate, &Component::updatesLate_);
}

void LiveComponents::runPhase(List& list, void (Component::*callback)(), bool Component::*wanted) {
    // Components that go live during a callback wait in arrivals_, so this list does not grow
    // under the loop.
    for (Component* component : list) {
        if (component->live_) component->world().guarded(*component, [&] { (component->*callback)(); });
    }
    // The base update() and lateUpdate() clear the flag, so a component that overrides neither
    // drops out after one call.
    std::erase_if(list, [&](const Component* component) { return !(component->*wanted); });
}

}  // namespace engine

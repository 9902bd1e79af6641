#pragma once

#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

/// The components that are live, and among them those with work to do in each step. Nothing else
/// costs anything per step.
class LiveComponents {
public:
    void add(Component& component);
    void remove(Component& component);
    /// Drops every pointer to a removed component. Due before one dies, and never during a phase.
    void forgetRemoved();

    std::span<Component* const> ofClass(const std::type_info& type) const;

    void startArrivals();
    void update();
    void lateUpdate();

private:
    using List = std::vector<Component*>;

    static void runPhase(List& list, void (Component::*callback)(), bool Component::*wanted);

    std::unordered_map<std::type_index, List> byClass_;
    List arrivals_;
    List departures_;
    List updating_;
    List updatingLate_;
};

}  // namespace engine

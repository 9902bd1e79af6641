#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The running routines of a world, in the order in which they were started.
class Routines {
public:
    void run(Component& owner, const Routine& routine);
    void stopAll(const Component& owner);
    /// Stops those whose object is no longer active.
    void stopInactive();

    void step(Steps now);

private:
    struct Entry {
        Ref<Component> owner;
        std::shared_ptr<Routine::State> state;
    };

    static void resume(Component& owner, Routine::State& state);

    std::vector<Entry> entries_;
};

}  // namespace engine

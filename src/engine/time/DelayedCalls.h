#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"

namespace engine {

/// The calls that components have asked for, in the order in which they fall due.
class DelayedCalls {
public:
    CallId add(Component& owner, Steps due, std::function<void()> action);
    void cancel(CallId id);
    void cancelAll(const Component& owner);

    /// A call that one of these asks for waits at least until the next step.
    void runDue(Steps now);

private:
    struct Call {
        CallId id;
        Ref<Component> owner;
        std::function<void()> action;
    };

    std::multimap<Steps, Call> calls_;
    std::uint64_t issued_ = 0;
    Steps earliest_ = 0;
};

}  // namespace engine

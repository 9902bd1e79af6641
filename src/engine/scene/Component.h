#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Step.h"
#include "engine/time/Tween.h"

namespace engine {

class Input;
class World;
struct PointerEvent;
template <class T>
class Schema;

/// One behaviour or property of a scene object. Its callbacks run while it is live: enabled, on an
/// active object.
class Component : public Mortal {
public:
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Counts the calls of setEnabled, also those that change nothing, so that whoever switched the
    /// component can tell whether anyone has switched it since.
    std::uint32_t switchCount() const { return switches_; }
    bool isLive() const { return live_; }

    /// It leaves its object at the end of the step.
    void destroy();

    /// Calls one of this component's methods, or a lambda, after so many seconds. The call goes on
    /// while the object is inactive and dies with the component.
    template <class Action, class... Arguments>
    CallId callAfter(float seconds, Action action, Arguments... arguments) {
        return schedule(seconds, bindCallback(*this, action, arguments...));
    }
    void cancelCall(CallId call);
    void cancelCalls();

    /// Runs the routine's first step at once, or the next step of one that was stopped. Routines stop
    /// when the object becomes inactive.
    void run(const Routine& routine);
    void stopRoutines();

    /// Begins to describe a tween of `target`; it starts at the end of the statement.
    Tween tween(SceneObject& target) { return {*this, target}; }

    // The primary pointer, on a collider of this object. A drag comes in every step between the press
    // and the release, wherever the pointer goes.
    virtual void onPress() {}
    virtual void onDrag() {}
    virtual void onRelease() {}

    /// Each finger's events on a UI element or a collider of this object.
    virtual void onPointer(const PointerEvent&) {}

    // Contacts of this object's colliders, with the object that carries the other collider.
    virtual void onTriggerEnter(SceneObject&) {}
    virtual void onTriggerExit(SceneObject&) {}
    virtual void onCollisionEnter(SceneObject&) {}
    virtual void onCollisionExit(SceneObject&) {}

protected:
    /// Once, when its object first becomes active, whether or not the component is enabled.
    virtual void awake() {}
    /// Each time it becomes live, and each time it ceases to be.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, in the step after it first becomes live, before its first update.
    virtual void start() {}
    // Once a step. An override must not call these: they tell the world not to come again.
    virtual void update() { updates_ = false; }
    virtual void lateUpdate() { updatesLate_ = false; }

    static constexpr float frameTime() { return kStepSeconds; }
    const Input& input() const;
    /// Writes a line to the debug log.
    void log(std::string_view line) const;

    /// The first active object of that name; empty when there is none.
    Ref<SceneObject> find(std::string_view name) const;
    /// The same, for an object that must be there: its absence is a Fault.
    SceneObject& named(std::string_view name) const;

private:
    friend class LiveComponents;
    friend class SceneObject;
    friend class World;

    CallId schedule(float seconds, Callback callback);
    void refreshLive();

    SceneObject* object_ = nullptr;
    std::uint32_t switches_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool updatesLate_ = true;
    bool queued_ = false;  ///< It stands in the lists of start and update.
    std::size_t liveIndex_ = 0;
};

}  // namespace engine

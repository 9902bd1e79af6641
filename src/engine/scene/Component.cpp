/*
 * Settles when a component is live and hands its other requests to the world that its object is
 * in. refreshLive() is the one place that changes live_, and both setEnabled() and the object's
 * own changes lead there.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/LiveComponents.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routines.h"

namespace engine {

World& Component::world() const {
    if (!object_->world()) throw Fault(object_->path() + " is in no world");
    return *object_->world();
}

void Component::setEnabled(bool enabled) {
    ++switches_;
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before it is added to an object there is nothing to refresh; SceneObject::add() does it
    // then.
    if (object_) refreshLive();
}

void Component::refreshLive() {
    // The flag is set before the call, so a refresh from inside awake() does not wake it twice.
    // The state is read afterwards, since awake() may switch the component off.
    if (object_->isActive() && !std::exchange(awake_, true)) world().guarded(*this, [&] { awake(); });
    const bool live = enabled_ && object_->isActive();
    if (live == live_) return;
    live_ = live;
    if (live) {
        world().components_->add(*this);
    } else {
        world().components_->remove(*this);
    }
    // The flag and the lists are already up to date here, so a callback may call setEnabled()
    // again.
    world().guarded(*this, [&] { live ? onEnable() : onDisable(); });
}

void Component::destroy() { world().doomedComponents_.emplace_back(this); }

CallId Component::schedule(float seconds, Callback callback) {
    return world().calls_->add(*this, world().steps() + stepsFor(seconds), std::move(callback.run));
}

void Component::cancelCall(CallId call) { world().calls_->cancel(call); }

void Component::cancelCalls() { world().calls_->cancelAll(*this); }

void Component::run(const Routine& routine) { world().routines_->run(*this, routine); }

void Component::stopRoutines() { world().routines_->stopAll(*this); }

const Input& Component::input() const { return world().input(); }

void Component::log(std::string_view line) const { world().services().log.debug(line); }

Ref<SceneObject> Component::find(std::string_view name) const { return world().find(name); }

SceneObject& Component::named(std::string_view name) const { return world().named(name); }

}  // namespace engine

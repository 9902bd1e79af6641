/*
 * Collects one motion in a TweenPlan through chained setters and hands it to the world when the
 * Tween is destroyed, so nothing moves while the chain is still being built. A plan has one kind
 * of motion and one set of axes, so the last call that names a goal replaces those before it.
 */
#include "engine/time/Tween.h"

#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/time/WayPath.h"

namespace engine {
namespace {

void aim(TweenPlan& plan, TweenMotion::Kind kind, Axes values) {
    plan.motion.kind = kind;
    plan.motion.values = values;
}

}  // namespace

Tween::Tween(Component& owner, SceneObject& target)
    : owner_(owner),
      plan_(std::make_unique<TweenPlan>(TweenPlan{{.target = target}, owner})),
      exceptions_(std::uncaught_exceptions()) {}

// Compares with the count taken at construction, not with zero: a tween begun while another
// exception is unwinding still starts, but one whose own statement throws does not. An owner
// without a world starts nothing.
Tween::~Tween() {
    World* world = owner_.object().world();
    if (world && std::uncaught_exceptions() == exceptions_)
        world->tweens_->add(std::move(*plan_), world->steps());
}

Tween& Tween::moveTo(Axes position) {
    aim(*plan_, TweenMotion::Kind::MoveTo, position);
    return *this;
}

Tween& Tween::rotateTo(Axes degrees) {
    aim(*plan_, TweenMotion::Kind::RotateTo, degrees);
    return *this;
}

Tween& Tween::rotateBy(Axes turns) {
    aim(*plan_, TweenMotion::Kind::RotateBy, turns);
    return *this;
}

Tween& Tween::scaleTo(Axes scale) {
    aim(*plan_, TweenMotion::Kind::ScaleTo, scale);
    return *this;
}

Tween& Tween::moveAlong(std::string_view path) {
    // The points are taken now, and the last also becomes the goal, so the path must have at least
    // one.
    plan_->motion.path = WayPath::named(owner_.world(), path).worldPoints();
    return moveTo(Axes::all(plan_->motion.path.back()));
}

Tween& Tween::local() {
    plan_->motion.local = true;
    return *this;
}

Tween& Tween::time(float seconds) {
    plan_->motion.duration = stepsFor(seconds);
    return *this;
}

Tween& Tween::delay(float seconds) {
    plan_->motion.delay = stepsFor(seconds);
    return *this;
}

Tween& Tween::ease(std::string_view name) {
    const Ease known = easeNamed(name);
    // easeNamed() gives null for an unknown name, and calling a null function pointer is
    // undefined, so the default takes its place.
    plan_->motion.ease = known ? known : defaultEase();
    return *this;
}

Tween& Tween::loop() {
    plan_->motion.loop = true;
    return *this;
}

// Replaces any earlier completion: of two then() calls in a chain, the last one counts.
Tween& Tween::finishWith(Callback completion) {
    plan_->completion = std::move(completion.run);
    plan_->motion.completionIdentity = std::move(completion.identity);
    return *this;
}

}  // namespace engine

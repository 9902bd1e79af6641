/*
 * Runs tweens in fixed steps: add queues one, step ages each, writes its value to the target and
 * then calls the completions of those that ended. Once its delay is over, begin notes the start
 * value and takes coordinates from earlier tweens of the same kind on that target. After that turn
 * handles relative rotations and approach everything else.
 */
#include "engine/time/Tweens.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/WayPath.h"

namespace engine {
namespace {

using Kind = TweenMotion::Kind;

// A missing coordinate reads as 0. That is no turn for RotateBy, and approach skips such
// coordinates.
Vec3 valuesOf(const Axes& axes) { return {axes.x.value_or(0), axes.y.value_or(0), axes.z.value_or(0)}; }

// RotateBy never gets here, so what is left after the two tests is ScaleTo, which is local
// whatever the flag says.
Vec3 current(const TweenMotion& motion) {
    const SceneObject& target = *motion.target;
    if (motion.kind == Kind::MoveTo) return motion.local ? target.localPosition() : target.position();
    if (motion.kind == Kind::RotateTo) return motion.local ? target.localEuler() : target.euler();
    return target.localScale();
}

void write(const TweenMotion& motion, Vec3 value) {
    SceneObject& target = *motion.target;
    if (motion.kind == Kind::MoveTo)
        return motion.local ? target.setLocalPosition(value) : target.setPosition(value);
    if (motion.kind == Kind::RotateTo)
        return motion.local ? target.setLocalEuler(value) : target.setEuler(value);
    target.setLocalScale(value);
}

}  // namespace

// Without a completion any equal tween blocks this one; with one, only an equal tween of the same
// owner does.
void Tweens::add(TweenPlan plan, Steps now) {
    // One that was overtaken no longer does this job, so it must not stand in the new one's way.
    const auto isTwin = [&](const Running& other) {
        return other.motion == plan.motion && !other.overtaken &&
               (!plan.completion || other.owner == plan.owner);
    };
    if (std::ranges::none_of(running_, isTwin)) running_.push_back({std::move(plan), now});
}

void Tweens::step(Steps now) {
    // Copies, since the finished tweens are erased before their completions run, and a completion
    // may add to running_.
    std::vector<TweenPlan> completed;
    for (Running& tween : running_) {
        if (tween.motion.target && tween.motion.target->isActive()) advance(tween, now);
        if (tween.finished && tween.completion) completed.push_back(tween);
    }
    // Completions come last, so that one may start the same tween again.
    std::erase_if(running_, [](const Running& tween) { return tween.finished || !tween.motion.target; });
    for (const TweenPlan& plan : completed) {
        if (plan.owner) plan.owner->world().guarded(*plan.owner, plan.completion);
    }
}

void Tweens::advance(Running& tween, Steps now) {
    const TweenMotion& motion = tween.motion;
    // A tween added during this very step stays at age 0, so its first write is at the start of
    // its ease.
    if (now > tween.born) ++tween.age;
    if (tween.age < motion.delay) return;
    if (!tween.begun) begin(tween);

    const Steps elapsed = tween.age - motion.delay;
    // A duration of 0 is last at once, which also keeps the division below from seeing a zero.
    const bool last = elapsed >= motion.duration;
    const float share =
        last ? 1 : motion.ease(static_cast<float>(elapsed) / static_cast<float>(motion.duration));
    if (motion.kind == Kind::RotateBy) {
        turn(tween, share);
    } else if (tween.axes.any()) {
        approach(tween, share, last);
    }
    if (!last) return;
    // A loop that lost a coordinate ends with its current round.
    tween.finished = !motion.loop || tween.overtaken;
    tween.age = motion.delay;
    // The next round of a looping turn goes on from the rotation reached here; other loops start
    // again at from.
    tween.base = tween.written;
    tween.turned = kNoRotation;
}

void Tweens::begin(Running& tween) {
    const TweenMotion& motion = tween.motion;
    if (motion.kind == Kind::RotateBy) {
        tween.base = tween.written = motion.target->localRotation();
    } else {
        tween.from = current(motion);
        tween.axes.set(0, motion.values.x.has_value());
        tween.axes.set(1, motion.values.y.has_value());
        tween.axes.set(2, motion.values.z.has_value());
        for (Running& other : running_) {
            // This tween is not yet marked as begun, so it cannot overtake itself.
            if (!other.begun || other.motion.target != motion.target || other.motion.kind != motion.kind)
                continue;
            other.overtaken |= (other.axes & tween.axes).any();
            // If the other wrote x and y and this one takes y, the other goes on with x alone.
            other.axes &= ~tween.axes;
        }
    }
    tween.begun = true;
}

void Tweens::turn(Running& tween, float share) {
    SceneObject& target = *tween.motion.target;
    // Whatever else has turned the object since the last step is kept: turns add up.
    if (target.localRotation() != tween.written)
        tween.base = target.localRotation() * glm::conjugate(tween.turned);
    // Values are full turns: 0.25 at share 1 is 90 degrees.
    const Vec3 degrees = valuesOf(tween.motion.values) * 360.f * share;
    tween.turned = fromEuler(degrees);
    tween.written = normalised(tween.base * tween.turned);
    target.setLocalRotation(tween.written);
}

void Tweens::approach(Running& tween, float share, bool last) {
    const TweenMotion& motion = tween.motion;
    const Vec3 to = valuesOf(motion.values);
    const Vec3 onPath = motion.path.empty() ? to : pointAlong(motion.path, share);
    // Coordinates this tween does not own are written back as they are now.
    Vec3 value = current(motion);
    for (int i = 0; i < 3; ++i) {
        if (!tween.axes[i]) continue;
        const float way =
            motion.kind == Kind::RotateTo ? angleBetween(tween.from[i], to[i]) : to[i] - tween.from[i];
        // The last step writes the goal itself, so no rounding is left over.
        value[i] = last ? to[i] : motion.path.empty() ? tween.from[i] + way * share : onPath[i];
    }
    write(motion, value);
}

}  // namespace engine

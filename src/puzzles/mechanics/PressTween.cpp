/*
 * Plays a key's strokes as tweens, the second started by the end of the first.
 */
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {

void PressTween::press(engine::Component& owner, engine::SceneObject& key) const {
    // The closure outlives this call, so it takes a copy of the struct; the owner is only
    // referenced and must still exist when the first stroke ends.
    stroke(owner, key, pressed, [*this, &owner, key = engine::Ref(key)] { stroke(owner, *key, rest); });
}

void PressTween::stroke(engine::Component& owner, engine::SceneObject& key, engine::Axes to,
                        std::function<void()> then) const {
    engine::Tween motion = owner.tween(key);
    motion.time(time).ease(ease);
    if (property == Property::Scale) {
        motion.scaleTo(to);
    } else {
        motion.moveTo(to);
    }
    if (property == Property::LocalPosition) motion.local();
    if (then) motion.then(std::move(then));
}

}  // namespace puzzles

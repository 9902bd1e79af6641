#pragma once

#include <optional>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace puzzles {

/// Mixed into a dial without an end, which follows the pointer over any collider named "MyHitArea".
/// A grab lasts until the pointer is let go, even while it strays off that area.
class FreeDial : public engine::Component {
protected:
    template <class Dial>
    static void describeDial(engine::Schema<Dial>& schema) {
        schema.required("disc", &FreeDial::disc).required("dummyPointer", &FreeDial::dummyPointer);
    }

    /// Once a frame: the angle at which the pointer wants the disc, if it is turning it.
    std::optional<float> followPointer();

    virtual float dummyAngle() const = 0;
    virtual float discAngle() const = 0;
    /// What a grab keeps of an angle.
    virtual float offsetOf(float angle) const { return angle; }

    engine::Ref<engine::SceneObject> disc;
    /// At the disc's centre. It is turned to look at the pointer.
    engine::Ref<engine::SceneObject> dummyPointer;

private:
    float dummyOffset = 0;
    float discOffset = 0;
    bool mouseIsUp = true;
};

}  // namespace puzzles

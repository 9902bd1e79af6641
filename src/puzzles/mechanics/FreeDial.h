#pragma once

#include <optional>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "puzzles/mechanics/DialGrab.h"

namespace puzzles {

/// Mixed into a dial without an end, which follows the pointer over any collider named "MyHitArea".
/// A grab lasts until the pointer is let go, even while it strays off that area.
class FreeDial : public engine::Component {
protected:
    explicit FreeDial(DialGrab::Keep keep = DialGrab::Keep::Exact) : grab_(keep) {}

    template <class Dial>
    static void describeDial(engine::Schema<Dial>& schema) {
        schema.required("disc", &FreeDial::disc).required("dummyPointer", &FreeDial::dummyPointer);
    }

    /// Once a frame: the angle at which the pointer wants the disc, if it is turning it.
    std::optional<float> followPointer();

    virtual float dummyAngle() const = 0;
    virtual float discAngle() const = 0;

    engine::Ref<engine::SceneObject> disc;
    /// At the disc's centre. It is turned to look at the pointer.
    engine::Ref<engine::SceneObject> dummyPointer;

private:
    DialGrab grab_;
};

}  // namespace puzzles

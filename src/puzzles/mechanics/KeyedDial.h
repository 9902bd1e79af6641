#pragma once

#include <string_view>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "puzzles/mechanics/DialGrab.h"

namespace puzzles {

/// Mixed into a key or a bolt that follows the pointer round its local Y over a hit area, while its `Key`
/// is active. It counts the degrees from 0 to a limit, over any number of turns, and there opens for good.
class KeyedDial : public engine::Component {
protected:
    using Object = engine::Ref<engine::SceneObject>;

    /// A grab that is let go beyond `snapFrom` degrees counts as having reached the limit.
    KeyedDial(std::string_view hitArea, float limit, float snapFrom)
        : hitArea_(hitArea), limit_(limit), snapFrom_(snapFrom) {}

    template <class Dial>
    static void describeDial(engine::Schema<Dial>& schema) {
        schema.required("disc", &KeyedDial::disc).required("dummyPointer", &KeyedDial::dummyPointer);
        schema.required("Key", &KeyedDial::Key).watch("LockOpened", &KeyedDial::LockOpened);
        schema.watch("rotationDegreeCount", &KeyedDial::rotationDegreeCount);
    }

    // The steps of each frame, in this order.
    /// Adds the last frame's turn. True once, when the count reaches the limit.
    bool countTurn();
    bool isHeld() const;
    void followPointer();
    /// In place of `followPointer`, in a frame in which the dial takes no input.
    void letGo();

    Object disc;
    float rotationDegreeCount = 0;
    bool LockOpened = false;

    void SetToMin() { setCount(0); }
    void SetToMax() { setCount(limit_); }

private:
    void setCount(float degrees);

    /// At the disc's centre and under the same parent. It is turned to look at the pointer.
    Object dummyPointer;
    Object Key;

    DialGrab grab_{DialGrab::Keep::WholeDegrees};
    float temper = 0;  ///< The angle at which the pointer wants the disc.
    float lastRotation = -1;

    std::string_view hitArea_;
    float limit_;
    float snapFrom_;
};

}  // namespace puzzles

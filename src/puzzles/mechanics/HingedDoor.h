#pragma once

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "puzzles/mechanics/HingeAngleDrag.h"

namespace puzzles {

/// Mixed into a box's door that is dragged from `max` to `min` degrees, where it sends "BoxOpen".
class HingedDoor : public engine::Component {
public:
    void ApplyMaxValue(float value) { max = value; }

protected:
    explicit HingedDoor(HingeAngleDrag::Axis axis) : axis_(axis) {}

    template <class Door>
    static void describeDoor(engine::Schema<Door>& schema) {
        schema.required("Box", &HingedDoor::Box)
            .field("min", &HingedDoor::min)
            .field("max", &HingedDoor::max);
        schema.watch("dOpened", &HingedDoor::dOpened).method("ApplyMaxValue", &HingedDoor::ApplyMaxValue);
    }

    /// The door's own step at the open end, just before the box is told.
    virtual void opened() = 0;

    float min = 0;
    float max = 0;

private:
    void update() override;
    void onPress() override { drag_.grab(object()); }
    void onDrag() override;

    engine::Ref<engine::SceneObject> Box;
    bool dOpened = false;
    HingeAngleDrag::Axis axis_;
    HingeAngleDrag drag_;
};

}  // namespace puzzles

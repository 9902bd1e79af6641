#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The picture in the photographer's office. Lifted off its nail it falls, and is scenery once it lies
/// still; let go sooner, it sinks back.
class PicDrag_y_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<PicDrag_y_axis>& schema);

private:
    void start() override { originalPosition = object().localPosition(); }
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onTriggerEnter(engine::SceneObject& other) override;
    void onCollisionEnter(engine::SceneObject& other) override;

    bool onNail() const { return !pic_moved && valueOf(Coordinate::LocalY) < travel.max; }

    engine::Vec3 originalPosition{0};
    bool restorePosition = false;
    bool pic_moved = false;
    bool on_floor = false;
    bool comps_destroyed = false;
};

}  // namespace puzzles

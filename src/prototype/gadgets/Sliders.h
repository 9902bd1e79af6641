#pragma once

#include "prototype/gadgets/Held.h"

namespace prototype {

/// Slides home when it is let go too early, and on to `target2` once it has touched `target1`.
class Shuttle : public Held {
public:
    template <class Self>
    static void describe(engine::Schema<Self>& schema) {
        schema.required("target1", &Shuttle::target1).required("target2", &Shuttle::target2);
        schema.field("speed", &Shuttle::speed).watch("actDone", &Shuttle::actDone);
    }

protected:
    void start() override { stpos = object().position(); }
    void onTriggerEnter(engine::SceneObject& other) override;
    void glide(engine::Vec3 to, float share = 1);

    float speed = 2.5f;
    engine::Ref<engine::SceneObject> target1, target2;
    engine::Vec3 stpos{0};
    bool actDone = false;
};

/// Creeps toward its first target while it is held.
class BackAndForward : public Shuttle {
    void update() override;
};

/// Is dragged to its first target, which it destroys.
class moveDet : public Shuttle {
    void start() override;
    void update() override;
    void onTriggerEnter(engine::SceneObject& other) override;

    bool ret = false;  ///< Let go, and on its way home.
};

/// Gives its body the pointer's velocity, in the level plane.
class moveByMouse : public Held {
public:
    static void describe(engine::Schema<moveByMouse>&) {}

private:
    void update() override;
};

}  // namespace prototype

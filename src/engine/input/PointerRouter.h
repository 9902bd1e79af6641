#pragma once

#include <map>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Step.h"

namespace engine {

class SceneObject;
class World;
struct Touch;

/// Turns each finger's presses, moves and releases into events on the objects under it.
class PointerRouter {
public:
    /// A finger that has gone this many pixels from its press is dragging.
    static constexpr float kDragThreshold = 12;

    /// The object that a press at this pixel would land on: a UI element that takes hits, else the
    /// nearest collider, else none.
    static SceneObject* objectAt(const World& world, Vec2 pixel);
    /// The two halves of objectAt.
    static SceneObject* uiAt(const World& world, Vec2 pixel);
    static SceneObject* colliderAt(const World& world, Vec2 pixel);

    /// The primary pointer's press began on a UI element. It holds up to the step of the release.
    bool pressedOnUi() const { return pressedOnUi_; }

    void step(World& world);

private:
    struct Finger {
        Ref<SceneObject> pressed;
        Ref<SceneObject> over;
        Vec2 origin{0};
        int clickCount = 1;
        bool dragging = false;
        bool grips = false;  ///< It is the primary pointer, and was pressed on a collider.
    };

    void route(World& world, const Touch& touch);
    void press(Finger& finger, const Touch& touch, Steps now);
    static void hold(Finger& finger, const Touch& touch);
    static void release(Finger& finger, const Touch& touch);
    static void passOver(Finger& finger, const Touch& touch, SceneObject* object);

    std::map<int, Finger> fingers_;
    bool pressedOnUi_ = false;

    Ref<SceneObject> lastPressed_;
    Steps lastPressStep_ = 0;
    int lastClickCount_ = 0;
};

}  // namespace engine

/*
 * Runs the room's per-frame check and the steps that end a level. openDoor leaves the focus,
 * starts the swing and reports completion all in one call, so the report goes out while the leaf
 * is still waiting out its delay.
 */
#include "rooms/shape/RoomScript.h"

#include "engine/sound/AudioSource.h"
#include "rooms/DoorHandle.h"
#include "shell/ImageFade.h"

namespace rooms {

bool RoomScript::followPlayer() {
    copyFocus();
    castDropRay();
    return shell::gui(world()).inPlay();
}

void RoomScript::retireHandle(engine::SceneObject& handle) {
    handle.get<DoorHandle>().doorPreOpened = true;
    DisableBoxCollider(handle);
}

void RoomScript::swingOpen(engine::SceneObject& leaf, Hinge hinge, float turns) {
    constexpr float kStepBack = 2.5f;
    tween(leaf).rotateBy(about(hinge, turns)).time(1).delay(kStepBack).ease("linear");
    // The leaf's own sound is its latch; a door whose hinge has a voice of its own creaks as it swings.
    if (engine::SceneObject* creak = leaf.childNamed("hinge")) {
        // Waits out the same 2.5 seconds as the tween, so that creak and swing begin together.
        callAfter(kStepBack,
                  [voice = engine::Ref<engine::SceneObject>(*creak)] { engine::playSound(*voice); });
    }
}

void RoomScript::openDoor(engine::SceneObject& leaf, Hinge hinge) {
    unFocus();
    swingOpen(leaf, hinge);
    doorOpened = true;
    reportComplete();
}

void RoomScript::reportComplete() { shell::gui(world()).CallLevelComplete(); }

engine::Axes RoomScript::about(Hinge hinge, float turns) {
    // The default -0.25 about Hinge::Z gives z = -0.25, a quarter turn, and sets no other axis.
    return hinge == Hinge::Y ? engine::Axes{.y = turns} : engine::Axes{.z = turns};
}

}  // namespace rooms

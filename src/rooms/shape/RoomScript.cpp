#include "rooms/shape/RoomScript.h"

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
    tween(leaf).rotateBy(about(hinge, turns)).time(1).delay(2.5f).ease("linear");
}

void RoomScript::openDoor(engine::SceneObject& leaf, Hinge hinge) {
    unFocus();
    swingOpen(leaf, hinge);
    doorOpened = true;
    reportComplete();
}

void RoomScript::reportComplete() { shell::gui(world()).CallLevelComplete(); }

engine::Axes RoomScript::about(Hinge hinge, float turns) {
    return hinge == Hinge::Y ? engine::Axes{.y = turns} : engine::Axes{.z = turns};
}

}  // namespace rooms

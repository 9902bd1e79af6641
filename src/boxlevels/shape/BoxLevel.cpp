/*
 * Gives the boxes their shared opening motions, all made by turn(), and a drop ray for dragging. A
 * motion's flag is set as the tween starts, so it is true before the part has come to rest.
 */
#include "boxlevels/shape/BoxLevel.h"

#include "camera/VeskOrbitCam.h"

namespace boxlevels {

void BoxLevel::castDropRayWhileDragging() {
    // castDropRay() stands first so that the ray is cast even without a drag; a hit is then
    // replaced by "BLOCKER".
    if (castDropRay() && !camera::orbitCamera(world()).ItemDrag) DraggedToSlot = named("BLOCKER");
}

void BoxLevel::turn(engine::SceneObject& part, engine::Axes turns, float seconds) {
    tween(part).rotateBy(turns).time(seconds).ease("linear");
}

void BoxLevel::setLidAjar(engine::SceneObject& lid) {
    // 0.005 of a turn is 1.8 degrees.
    turn(lid, {.x = -0.005f}, 0.3f);
    boxPreOpened = true;
}

void BoxLevel::setDoorAjar(engine::SceneObject& door) {
    turn(door, {.z = -0.01f}, 0.3f);
    boxPreOpened = true;
}

void BoxLevel::openLid(engine::SceneObject& lid) {
    DisableBoxCollider(lid);
    turn(lid, {.x = -0.3f}, 1);
    boxOpened = true;
}

void BoxLevel::openLeaves(engine::SceneObject& first, engine::SceneObject& second) {
    turn(first, {.z = -0.25f}, 0.5f);
    turn(second, {.z = 0.25f}, 0.5f);
    boxOpened = true;
}

void BoxLevel::openDoor(engine::SceneObject& door, float turns) {
    turn(door, {.z = turns}, 1);
    boxOpened = true;
}

}  // namespace boxlevels

/*
 * Takes the picture through three stages: on the nail, where it can be dragged along local Y and
 * springs back; in the air, once "end_point_pic" switches gravity on; and on the floor, where its
 * physics parts are removed. The room's picInAir and picDropped follow these stages.
 */
#include "puzzles/slides/PicDrag_y_axis.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/SpringBack.h"
#include "rooms/Door_L2.h"

namespace puzzles {

const engine::Registration<PicDrag_y_axis> kPicDrag_y_axis("PicDrag_y_axis");

void PicDrag_y_axis::describe(engine::Schema<PicDrag_y_axis>& schema) {
    describeDrag(schema, "minY", "maxY");
    schema.watch("comps_destroyed", &PicDrag_y_axis::comps_destroyed);
    // A release comes only after a press on the picture, so nothing need remember the press.
    schema.ignores({"picPressed"});
}

void PicDrag_y_axis::update() {
    // Once pic_moved is set the spring must stop, or it would pull against the fall.
    if (restorePosition && !pic_moved) restorePosition = !springBack(object(), originalPosition, 5);
    // Landing does not mean lying still, so the parts stay until the velocity matches zero. After
    // that comps_destroyed must end the method here, before it asks for a Body that is gone.
    if (!on_floor || comps_destroyed) return;

    auto& body = object().get<engine::Body>();
    if (!engine::samePose(body.velocity(), engine::Vec3(0))) return;
    body.destroy();
    object().get<engine::BoxCollider>().destroy();
    comps_destroyed = true;
}

void PicDrag_y_axis::onPress() {
    grab();
    restorePosition = false;
}

void PicDrag_y_axis::onDrag() {
    if (onNail() && camera::orbitCamera(world()).CurrentFocus == "focus_pic")
        shift(Coordinate::LocalY, takeMovement().y);
}

// At or above travel.max, or once the fall has begun, onNail() is false and a release starts no
// spring back.
void PicDrag_y_axis::onRelease() { restorePosition = onNail(); }

void PicDrag_y_axis::onTriggerEnter(engine::SceneObject& other) {
    if (pic_moved || other.name() != "end_point_pic") return;
    log("COLLISION");
    pic_moved = true;
    camera::orbitCamera(world()).unFocusCamera();
    object().get<engine::Body>().gravity = true;
    named("L3").get<rooms::Door_L2>().picInAir = true;
}

void PicDrag_y_axis::onCollisionEnter(engine::SceneObject& other) {
    if (other.name() != "floor") return;
    on_floor = true;
    auto& room = named("L3").get<rooms::Door_L2>();
    room.picInAir = false;
    room.picDropped = true;
    engine::playSound(object());
}

}  // namespace puzzles

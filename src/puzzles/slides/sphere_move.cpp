#include "puzzles/slides/sphere_move.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<sphere_move> kSphere_move("sphere_move");

void sphere_move::describe(engine::Schema<sphere_move>& schema) {
    // Despite their names they bound X: a ball pushed off either end would miss the sculpture for good.
    describeDrag(schema, "minZ", "maxZ");
    schema.watch("point_reached", &sphere_move::point_reached);
}

void sphere_move::onDrag() {
    if (!point_reached) shift(Coordinate::LocalX, takeMovement().x / -100);
}

void sphere_move::onCollisionEnter(engine::SceneObject& other) {
    if (other.name() != "point") return;
    other.setActive(false);
    point_reached = true;
    camera::orbitCamera(world()).unFocusCamera();
}

}  // namespace puzzles

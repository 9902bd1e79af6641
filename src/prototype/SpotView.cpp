/*
 * Frames a spot with the zoom and angles from its own data, and marks the framing as pending. Each
 * update then waits for the orbit camera's focus name to empty, and hands the spot back once:
 * through the box if one is set, else by its own collider.
 */
#include "prototype/SpotView.h"

#include <algorithm>

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"

namespace prototype {

const engine::Registration<SpotView> kSpotView("SpotView");

void SpotView::describe(engine::Schema<SpotView>& schema) {
    schema.field("box", &SpotView::box).method("FocusOnElement", &SpotView::FocusOnElement);
    schema.field("zoom", &SpotView::zoom).field("yaw", &SpotView::yaw).field("pitch", &SpotView::pitch);
}

void SpotView::FocusOnElement(engine::SceneObject& spot) {
    camera::VeskOrbitCam& orbit = camera::orbitCamera(world());
    // The overview keeps the camera farther off than a small thing's close-up.
    orbit.SetMinZoom(std::min(zoom, orbit.itsZoom.itsMinZoom));
    orbit.focusOnSide(spot, zoom, yaw, pitch);
    framed_ = true;
}

void SpotView::update() {
    // Without the flag, the hand-back below would run again in every frame of the overview.
    if (!framed_ || !camera::orbitCamera(world()).CurrentFocus.empty()) return;
    framed_ = false;
    if (box) {
        box->checkFocus();
    } else {
        engine::setBoxCollider(object(), true);
    }
}

}  // namespace prototype

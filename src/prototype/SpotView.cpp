#include "prototype/SpotView.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"

namespace prototype {

const engine::Registration<SpotView> kSpotView("SpotView");

void SpotView::describe(engine::Schema<SpotView>& schema) {
    schema.required("box", &SpotView::box).method("FocusOnElement", &SpotView::FocusOnElement);
    schema.field("zoom", &SpotView::zoom).field("yaw", &SpotView::yaw).field("pitch", &SpotView::pitch);
}

void SpotView::FocusOnElement(engine::SceneObject& spot) {
    camera::orbitCamera(world()).focusOnSide(spot, zoom, yaw, pitch);
    framed_ = true;
}

void SpotView::update() {
    if (!framed_ || !camera::orbitCamera(world()).CurrentFocus.empty()) return;
    framed_ = false;
    box->checkFocus();
}

}  // namespace prototype

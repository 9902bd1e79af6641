#include "glue/ZoomAim.h"

#include "engine/data/Registration.h"
#include "engine/visual/Camera.h"

namespace glue {

/// The turn is over when the view has narrowed by this many degrees, while there is still light.
constexpr float kNarrowing = 22;

const engine::Registration<ZoomAim> kZoomAim("ZoomAim");

void ZoomAim::describe(engine::Schema<ZoomAim>& schema) { schema.required("target", &ZoomAim::target); }

void ZoomAim::start() {
    restRotation_ = object().rotation();
    restFieldOfView_ = object().get<engine::Camera>().fieldOfView;
}

void ZoomAim::lateUpdate() {
    const float progress = (restFieldOfView_ - object().get<engine::Camera>().fieldOfView) / kNarrowing;
    if (progress <= 0) return;
    const engine::Quat aimed = engine::lookRotation(target->position() - object().position());
    object().setRotation(engine::slerp(restRotation_, aimed, progress));
}

}  // namespace glue

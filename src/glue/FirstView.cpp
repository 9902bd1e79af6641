/*
 * Resets the orbit camera's rotation from start() and keeps no state of its own.
 */
#include "glue/FirstView.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"

namespace glue {

const engine::Registration<FirstView> kFirstView("FirstView");

void FirstView::start() { camera::orbitCamera(world()).ResetRotationToStart(); }

}  // namespace glue

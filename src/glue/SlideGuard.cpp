/*
 * Enables the image only in frames where the object's position differs from that of the frame
 * before.
 */
#include "glue/SlideGuard.h"

#include "engine/data/Registration.h"
#include "engine/ui/Image.h"

namespace glue {

const engine::Registration<SlideGuard> kSlideGuard("SlideGuard");

void SlideGuard::lateUpdate() {
    object().get<engine::Image>().setEnabled(object().position() != lastPosition_);
    lastPosition_ = object().position();
}

}  // namespace glue

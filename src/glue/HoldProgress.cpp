/*
 * Adds up frame times while the button's timer is above zero and shows the sum as a share of
 * kSeconds, capped at 1; letting go clears it and hides the image.
 */
#include "glue/HoldProgress.h"

#include "engine/data/Registration.h"
#include "engine/ui/Image.h"

namespace glue {

const engine::Registration<HoldProgress> kHoldProgress("HoldProgress");

void HoldProgress::describe(engine::Schema<HoldProgress>& schema) {
    schema.required("button", &HoldProgress::button);
}

void HoldProgress::lateUpdate() {
    held_ = button->timer > 0 ? held_ + frameTime() : 0;
    object().get<engine::Image>().setEnabled(held_ > 0);
    if (held_ > 0) object().setLocalScale({std::min(1.f, held_ / shell::HoldResetButton::kSeconds), 1, 1});
}

}  // namespace glue

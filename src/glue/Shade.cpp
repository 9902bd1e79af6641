/*
 * Moves the image's alpha toward 1 or 0 each frame, as the gui's state is or is not listed.
 */
#include "glue/Shade.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "shell/ImageFade.h"

namespace glue {

constexpr float kFadeSeconds = 0.3f;

const engine::Registration<Shade> kShade("Shade");

void Shade::describe(engine::Schema<Shade>& schema) { schema.required("states", &Shade::states); }

void Shade::lateUpdate() {
    const bool wanted = std::ranges::count(states, shell::gui(world()).State) > 0;
    auto& image = object().get<engine::Image>();
    // A frame of 0.03 s shifts alpha by 0.1. A reversal goes on from the present value, without a
    // jump.
    image.color.a = engine::clamp(image.color.a + (wanted ? 1 : -1) * frameTime() / kFadeSeconds, 0, 1);
    // Hits pass through as soon as the fade-out begins.
    image.takesHits = wanted;
    image.setEnabled(image.color.a > 0);
}

}  // namespace glue

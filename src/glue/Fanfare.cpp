/*
 * Compares lComplete with its value at the last update, so the sound starts only on the change to
 * true.
 */
#include "glue/Fanfare.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "shell/ImageFade.h"

namespace glue {

const engine::Registration<Fanfare> kFanfare("Fanfare");

void Fanfare::lateUpdate() {
    const bool shown = shell::gui(world()).lComplete;
    if (shown && !played_) engine::playSound(object());
    played_ = shown;
}

}  // namespace glue

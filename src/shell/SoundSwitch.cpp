/*
 * Keeps the saved volume, the listener and the caption in step: a switch writes the save, then
 * applies it by the same path as at start.
 */
#include "shell/SoundSwitch.h"

#include "engine/sound/Listener.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/Saved.h"

namespace shell {

bool applySavedSound(const engine::SceneObject& caption) {
    const engine::World& world = *caption.world();
    world.listener().volume = saved(world).getFloat(kAudio, 1);
    // Only full volume counts as on: a saved 0.5 is applied but shown as off.
    const bool on = world.listener().volume == 1;
    Ostrevel::setLabel(caption, on ? kOnLabel : kOffLabel);
    return on;
}

void switchSound(const engine::SceneObject& caption, bool on) {
    saved(*caption.world()).setFloat(kAudio, on ? 1 : 0);
    applySavedSound(caption);
}

}  // namespace shell

/*
 * Flips the sound flag on each call, shows the matching picture on the screen object, and has
 * throwSoundLever turn the lever and pause or resume the audio.
 */
#include "shell/oldmenu/Menu_Sound.h"

#include "engine/data/Registration.h"
#include "engine/visual/Sprite.h"
#include "shell/oldmenu/SoundLever.h"

namespace shell {

const engine::Registration<Menu_Sound> kMenuSound("Menu_Sound");

void Menu_Sound::describe(engine::Schema<Menu_Sound>& schema) {
    schema.field("sound", &Menu_Sound::sound)
        .required("screen", &Menu_Sound::screen)
        .required("sprs", &Menu_Sound::sprs)
        .required("trigger", &Menu_Sound::trigger)
        .method("soundCheck", &Menu_Sound::soundCheck);
}

void Menu_Sound::soundCheck() {
    sound = !sound;
    // Both pictures must be present, or at() throws.
    screen->get<engine::Sprite>().picture = sprs.at(sound ? 0 : 1);
    throwSoundLever(*this, *trigger, sound);
}

}  // namespace shell

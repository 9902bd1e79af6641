/*
 * Sends a press to the menu as the command in value, then plays its own sound, if it has one.
 */
#include "shell/oldmenu/MenuButClick.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "shell/oldmenu/MainMenu.h"

namespace shell {

const engine::Registration<MenuButClick> kMenuButClick("MenuButClick");

void MenuButClick::describe(engine::Schema<MenuButClick>& schema) {
    schema.required("MainMenu", &MenuButClick::MainMenu).required("value", &MenuButClick::value);
}

void MenuButClick::onPress() {
    // The member MainMenu hides the class of that name, hence the shell:: here.
    MainMenu->get<shell::MainMenu>().ButtonClicked(value);
    if (auto* source = object().tryGet<engine::AudioSource>()) source->play();
}

}  // namespace shell

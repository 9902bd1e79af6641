/*
 * Decides at start whether the prompt or the menu is shown, from a saved flag. Switching between
 * them and saving the consent are separate methods, so confirming does not by itself release the
 * menu.
 */
#include "shell/oldmenu/Policy.h"

#include "engine/data/GameFile.h"
#include "engine/data/Registration.h"
#include "shell/Saved.h"
#include "shell/oldmenu/MainMenu.h"

namespace shell {

constexpr const char* kPolicyNotShowed = "PolicyNotShowed";

const engine::Registration<Policy> kPolicy("Policy");

void Policy::describe(engine::Schema<Policy>& schema) {
    schema.required("Cookie", &Policy::Cookie)
        .required("GamePanel", &Policy::GamePanel)
        .required("pBut", &Policy::pBut)
        .required("nullCube", &Policy::nullCube)
        .method("ConfirmPolicy", &Policy::ConfirmPolicy)
        .method("showPrompt", &Policy::showPrompt)
        .method("OpenLinkPP", &Policy::OpenLinkPP)
        .method("OpenLinkGP", &Policy::OpenLinkGP)
        .method("OpenLinkOne", &Policy::OpenLinkOne)
        .method("OpenLinkTwo", &Policy::OpenLinkTwo);
}

// A missing entry counts as 1, so a first launch shows the prompt; the 0 from ConfirmPolicy keeps
// it away at later starts.
void Policy::start() { showPrompt(saved(world()).getInt(kPolicyNotShowed, 1) == 1); }

void Policy::showPrompt(bool shown) {
    Cookie->setActive(shown);
    nullCube->setActive(shown);
    // The privacy button stays where it is behind the prompt, as on a first launch.
    if (!shown) pBut->setActive(true);
    // Only the menu component is switched, not the panel object that carries it.
    GamePanel->get<MainMenu>().setEnabled(!shown);
}

void Policy::ConfirmPolicy() { saved(world()).setInt(kPolicyNotShowed, 0); }

void Policy::open(const std::string& setting) const {
    world().services().device.openLink(world().game().setting(setting));
}

}  // namespace shell

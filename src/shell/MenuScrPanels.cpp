/*
 * Slides the menu's secondary panels in and out and works the switches for sound, shadows and
 * music. A panel that leads on to another step slides out first, and a timer as long as the slide
 * then starts that step. Each switch keeps a member flag, the live setting and a caption in step;
 * sound and shadows are saved as well, while music is not.
 */
#include "engine/visual/Environment.h"
#include "localisation/LabelLiteral.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/Loading.h"
#include "shell/MenuScr.h"
#include "shell/Saved.h"
#include "shell/Slide.h"
#include "shell/SoundSwitch.h"

namespace shell {

constexpr int kShadowsOnLabel = 261_label;
constexpr int kShadowsOffLabel = 262_label;

void MenuScr::backToMainButs(engine::SceneObject& panel) {
    Slide(*this, panel, kOut);
    callAfter(kSlideSeconds, &MenuScr::ShowMainButs);
}

void MenuScr::ShowPrivacy() {
    Slide(*this, *Privacy, kIn);
    // "null" matches no branch of HideSettings, so the settings panel leaves without a click or a
    // following panel. If it is already out, it just slides to where it stands.
    HideSettings("null");
}

void MenuScr::ShowPrivacy2() {
    Slide(*this, *Privacy, kOut);
    Slide(*this, *Privacy2, kIn);
    HideSettings("null");
}

void MenuScr::HidePrivacy2() {
    Slide(*this, *Privacy2, kOut);
    callAfter(kSlideSeconds, &MenuScr::ShowPrivacy);
}

void MenuScr::HidePrivacy() {
    // MenuScr::start reads this and goes straight to the main buttons from then on.
    saved(world()).setInt(kPrivacy, 1);
    backToMainButs(*Privacy);
}

void MenuScr::ShowSettings() {
    Slide(*this, *Settings, kIn);
    fadeTitle(true);
}

void MenuScr::HideSettings(const std::string& param) {
    Slide(*this, *Settings, kOut);
    if (param != "resetdata" && param != "main") return;
    click();
    // The test above leaves two values, so anything but "main" is "resetdata" here.
    callAfter(kSlideSeconds, param == "main" ? &MenuScr::ShowMainButs : &MenuScr::ShowReset);
}

// Progress is cleared as the panel comes in, not when it is closed. The privacy, sound and shadow
// keys keep their values.
void MenuScr::ShowReset() {
    Slide(*this, *ResetData, kIn);
    saved(world()).setInt(kCurrentRoom, 0);
    saved(world()).setInt(kGameOver, 0);
}

void MenuScr::HideReset() {
    backToMainButs(*ResetData);
    click();
}

void MenuScr::ShowExit() {
    Slide(*this, *Exit, kIn);
    fadeTitle(true);
}

// Both known values wait for the panel to leave before they act; with any other the panel goes and
// nothing follows.
void MenuScr::HideExit(const std::string& param) {
    Slide(*this, *Exit, kOut);
    click();
    if (param == "main") callAfter(kSlideSeconds, &MenuScr::ShowMainButs);
    if (param == "exit") callAfter(kSlideSeconds, &MenuScr::QuitGame);
}

void MenuScr::QuitGame() {
    world().services().device.quit();
    log("quit");
}

void MenuScr::ShowAbout() {
    Slide(*this, *About, kIn);
    HideSettings("null");
}

// Reading the about page leaves the saved end of the game alone: clearing it would take the level
// selector from a player who has finished.
void MenuScr::HideAbout() { backToMainButs(*About); }

void MenuScr::AudioCheck() { Audio = applySavedSound(*sfx); }

void MenuScr::AudioToggle() {
    Audio = !Audio;
    switchSound(*sfx, Audio);
}

void MenuScr::RTSCheck() {
    RTS = saved(world()).getInt(kShadows) != 0;
    setShadows(RTS);
}

void MenuScr::RTSToggle() {
    RTS = !RTS;
    saved(world()).setInt(kShadows, RTS ? 1 : 0);
    setShadows(!world().environment().realTimeShadows);
}

// The setting and its caption change together here, so the switch shows what the environment has.
void MenuScr::setShadows(bool on) const {
    world().environment().realTimeShadows = on;
    Ostrevel::setLabel(*rts, on ? kShadowsOnLabel : kShadowsOffLabel);
}

void MenuScr::MusicToggle() {
    Music = !Music;
    showMusic();
    // The controller holds the muted state, and MenuScr::start reads it back from there. Without a
    // loader only the flag and the caption change.
    if (Loading* loading = findLoader(world())) loading->music().setMuted(!Music);
}

void MenuScr::showMusic() { Ostrevel::setLabel(*music, Music ? kOnLabel : kOffLabel); }

}  // namespace shell

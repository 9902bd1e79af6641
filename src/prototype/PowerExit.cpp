/*
 * Drives the level panel as a small state machine over `MenuState`: a level picture, the menu, or
 * the sound picture, which gives way to the level after two seconds. The arrows change the level
 * only while a level is showing, and each change is saved at once. Start loads the chosen level
 * after a delay.
 */
#include "prototype/PowerExit.h"

#include "engine/data/Registration.h"
#include "shell/Saved.h"
#include "shell/oldmenu/SoundLever.h"

namespace prototype {
namespace {

constexpr const char* kSavedLevel = "Level";

}  // namespace

const engine::Registration<PowerExit> kPowerExit("PowerExit");

void PowerExit::describe(engine::Schema<PowerExit>& schema) {
    using S = PowerExit;
    schema.required("screen", &S::screen).required("lvls", &S::lvls).required("spr", &S::spr);
    schema.required("leftBut", &S::leftBut).required("lbthmb", &S::lbthmb);
    schema.required("rightBut", &S::rightBut).required("rbthmb", &S::rbthmb);
    schema.required("trigger", &S::trigger).field("sound", &S::sound);
    schema.watch("Level", &S::Level).watch("MenuState", &S::MenuState);
    schema.method("pressAnim", &S::pressAnim).method("pressStart", &S::pressStart);
    schema.method("pressFB", &S::pressFB).method("soundCheck", &S::soundCheck);
    schema.method("pressRightBut", &S::pressRightBut).method("pressLeftBut", &S::pressLeftBut);
}

void PowerExit::start() {
    const int saved = shell::saved(world()).getInt(kSavedLevel);
    // A stored number outside 0 to 2 falls back to level 0, because `Level` indexes `lvls`.
    Level = saved >= 0 && saved < kLevels ? saved : 0;
    returnScreen();

    // The silence outlasts a visit to a level, so the lever must show it on the way back.
    if (world().listener().paused) {
        sound = false;
        shell::throwSoundLever(*this, *trigger, sound);
    }
}

void PowerExit::pressAnim(engine::SceneObject& button) {
    // A return still pending from the sound picture would otherwise replace the menu with the
    // level picture.
    cancelCall(return_);
    showMenu(button, !qpressed);
}

void PowerExit::pressStart(engine::SceneObject& button) {
    log("start");
    move(button, 3.423f);
    qpressed = true;
    // `LevelLoader` reads `Level` when it runs, not when the button is pressed.
    callAfter(2, &PowerExit::LevelLoader);
}

void PowerExit::pressFB(engine::SceneObject& button) {
    log("fb");
    move(button, 3.491f);
    qpressed = true;
}

void PowerExit::pressRightBut(engine::SceneObject& button) {
    // The step comes before the menu closes. In the menu `step` does nothing, so that press only
    // closes it; in the other order it would change the level too.
    step(1);
    if (MenuState == kMenu) showMenu(button, false);
}

void PowerExit::pressLeftBut() { step(-1); }

void PowerExit::soundCheck() {
    // Each press restarts the two seconds, so an earlier call cannot cut the new picture short.
    cancelCall(return_);
    MenuState = kSound;
    return_ = callAfter(2, &PowerExit::returnScreen);
    sound = !sound;
    screen->picture = spr[sound ? 2 : 3];
    shell::throwSoundLever(*this, *trigger, sound);
}

void PowerExit::move(engine::SceneObject& button, float x) {
    tween(button).moveTo({.x = x}).time(0.1f).ease("easeInOutQuad");
}

void PowerExit::showMenu(engine::SceneObject& button, bool shown) {
    screen->picture = shown ? spr[0] : lvls[Level];
    // `shown` serves as the index: 0 is the thumb for the closed menu, 1 for the open one.
    leftBut->picture = lbthmb[shown];
    rightBut->picture = rbthmb[shown];
    move(button, shown ? 3.59f : 3.63f);
    qpressed = shown;
    MenuState = shown ? kMenu : kLevel;
}

void PowerExit::step(int by) {
    if (MenuState != kLevel) return;
    // Adding `kLevels` keeps the sum from going negative, as `%` would keep the sign: from 0 a
    // step back gives (0 - 1 + 3) % 3 = 2, and from 2 a step on gives 0.
    Level = (Level + by + kLevels) % kLevels;
    shell::saved(world()).setInt(kSavedLevel, Level);
    returnScreen();
}

void PowerExit::returnScreen() {
    MenuState = kLevel;
    screen->picture = lvls[Level];
}

void PowerExit::LevelLoader() { world().loadScene("Level" + std::to_string(Level)); }

}  // namespace prototype

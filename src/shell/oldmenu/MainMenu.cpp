/*
 * Runs the older menu as a state machine on the text in MenuState. A command restarts t_ at 0 and
 * names a new state, and each frame then turns t_ into the disintegration of the sprites that come
 * and go. When t_ reaches 1, the handler for a side settles it once, guarded by mainON, optsON or
 * exit: it enables the colliders of the side that arrived and deactivates what left. The same
 * flags decide whether the back, no and yes commands are obeyed.
 */
#include "shell/oldmenu/MainMenu.h"

#include <array>

#include "camera/VeskOrbitCam.h"
#include "engine/data/GameFile.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/Listener.h"
#include "engine/ui/Text.h"
#include "engine/visual/Sprite.h"
#include "shell/Curtain.h"
#include "shell/Saved.h"
#include "shell/Scenes.h"

namespace shell {
namespace {

// Progress per second, so a transition lasts 1 / 0.7, about 1.43 seconds.
constexpr float kTransitionRate = 0.7f;

engine::Sprite& sprite(const MainMenu::Object& object) { return object->get<engine::Sprite>(); }

/// From 0, whole, to 1, gone.
float& amount(const MainMenu::Object& object) { return sprite(object).disintegration; }

}  // namespace

/// Three sprites that come and go together.
struct MainMenu::Side {
    std::array<Object, 3> sprites;

    void setAmount(float value) const {
        for (const Object& each : sprites) amount(each) = value;
    }
    void setEffects(bool on) const {
        for (const Object& each : sprites) sprite(each).disintegrates = on;
    }
    void setActive(bool on) const {
        for (const Object& each : sprites) each->setActive(on);
    }
    // Sprites without a box collider are passed over, so a side may include one that cannot be
    // pressed.
    void setColliders(bool on) const {
        for (const Object& each : sprites) {
            if (auto* collider = each->tryGet<engine::BoxCollider>()) collider->setEnabled(on);
        }
    }
};

const engine::Registration<MainMenu> kMainMenu("MainMenu");

void MainMenu::describe(engine::Schema<MainMenu>& schema) {
    schema.required("TapStart", &MainMenu::TapStart)
        .required("StartBut", &MainMenu::StartBut)
        .required("OptBut", &MainMenu::OptBut)
        .required("ExitBut", &MainMenu::ExitBut)
        .required("SoundBut", &MainMenu::SoundBut)
        .required("fbBut", &MainMenu::fbBut)
        .required("BackBut", &MainMenu::BackBut)
        .required("YesBut", &MainMenu::YesBut)
        .required("NoBut", &MainMenu::NoBut)
        .required("qText", &MainMenu::qText)
        .required("pBut", &MainMenu::pBut)
        .required("soundOpt", &MainMenu::soundOpt)
        .required("LoadingImg", &MainMenu::LoadingImg)
        .required("LoadTxt", &MainMenu::LoadTxt)
        .watch("MenuState", &MainMenu::MenuState)
        .watch("mainON", &MainMenu::mainON)
        .watch("optsON", &MainMenu::optsON)
        .watch("exit", &MainMenu::exit)
        .watch("Music", &MainMenu::Music)
        .watch("Audio", &MainMenu::Audio)
        .method("ButtonClicked", &MainMenu::ButtonClicked)
        .method("QuitApp", &MainMenu::QuitApp);
}

MainMenu::Side MainMenu::mainSide() const { return {{StartBut, OptBut, ExitBut}}; }
MainMenu::Side MainMenu::optionsSide() const { return {{SoundBut, fbBut, BackBut}}; }
MainMenu::Side MainMenu::exitSide() const { return {{YesBut, NoBut, qText}}; }

void MainMenu::update() {
    if (input().keyPressed(engine::Key::Space)) saved(world()).deleteAll();
    // Read back from the save each frame, so the sound command only has to write it: the picture
    // and the volume follow here.
    Audio = saved(world()).getInt(kAudio);
    sprite(SoundBut).picture = soundOpt.at(Audio != 0);
    world().listener().volume = Audio != 0 ? 0 : 1;
    // The cap makes t_ end at exactly 1, which the handlers test for, and so 1 - t_ at exactly 0,
    // a whole sprite.
    t_ = std::min(t_ + kTransitionRate * frameTime(), 1.0f);

    if (MenuState == "TAP") {
        updateTap();
    } else if (MenuState == "MAIN") {
        updateMain();
    } else if (MenuState == "OPTS") {
        updateOptions();
    } else if (MenuState == "EXIT") {
        updateExit();
    } else {
        // Reached in the state PLAY, where no other side appears while the main one dissolves.
        dissolveMain();
        narrowView(world(), 65, t_);
    }
}

// Forms the start sprite, at t_ 0.25 still 0.75 gone, and accepts a tap only once it is whole. The
// tap restarts t_, which then drives its dissolve in updateMain; the camera follows a second
// later.
void MainMenu::updateTap() {
    amount(TapStart) = 1 - t_;
    if (t_ < 1) return;
    const bool tapped = input().pointerPressed();
    sprite(TapStart).disintegrates = tapped;
    if (!tapped) return;
    enter("MAIN");
    mainSide().setActive(true);
    callAfter(1, &MainMenu::Invoked);
}

void MainMenu::updateMain() {
    // The tests for less than 1 keep a part that has already gone from coming back when t_
    // restarts at 0. For the two sides, the first sprite answers for all three.
    if (amount(TapStart) < 1) amount(TapStart) = t_;
    mainSide().setAmount(1 - t_);
    if (amount(SoundBut) < 1) optionsSide().setAmount(t_);
    if (amount(YesBut) < 1) exitSide().setAmount(t_);
    // Settling waits for the end, since deactivating the other sides earlier would cut their
    // dissolve short.
    if (t_ < 1 || mainON) return;
    mainON = true;
    optsON = exit = false;
    mainSide().setColliders(true);
    mainSide().setEffects(false);
    TapStart->setActive(false);
    optionsSide().setActive(false);
    exitSide().setActive(false);
}

void MainMenu::updateOptions() {
    // The two sides run in opposition: at t_ 0.3 the main one is 0.3 gone and the options are 0.7
    // gone.
    dissolveMain();
    optionsSide().setAmount(1 - t_);
    if (t_ < 1 || optsON) return;
    optsON = true;
    mainON = false;
    optionsSide().setColliders(true);
    optionsSide().setEffects(false);
    mainSide().setActive(false);
}

void MainMenu::updateExit() {
    dissolveMain();
    exitSide().setAmount(1 - t_);
    if (t_ < 1 || exit) return;
    exit = true;
    mainON = false;
    exitSide().setColliders(true);
    exitSide().setEffects(false);
    mainSide().setActive(false);
}

// The colliders go off from the first frame of the departure, well before the sprites have
// vanished.
void MainMenu::dissolveMain() {
    mainSide().setColliders(false);
    mainSide().setAmount(t_);
}

void MainMenu::ButtonClicked(const std::string& but) {
    if (but == "play") {
        log("Play");
        enter("PLAY");
        run(FadeImage());
    } else if (but == "opt") {
        log("Options");
        enter("OPTS");
        FocusOnSide(6, -75, -1);
        // Effects were switched off when the main side settled, so they must be on again for its
        // dissolve.
        mainSide().setEffects(true);
        optionsSide().setActive(true);
    } else if (but == "exit") {
        log("Exit");
        enter("EXIT");
        FocusOnSide(6, 90, -1);
        mainSide().setEffects(true);
        exitSide().setActive(true);
    } else if (but == "sound") {
        saved(world()).setInt(kAudio, Audio == 0 ? 1 : 0);
    } else if (but == "music") {
        Music = !Music;
    } else if (but == "fb") {
        world().services().device.openLink(world().game().setting("groupPage"));
    } else if (but == "back" && optsON && !mainON) {
        returnFrom(optionsSide());
    } else if (but == "nob" && exit && !mainON) {
        returnFrom(exitSide());
    } else if (but == "yesb" && exit && !mainON) {
        QuitApp();
    }
}

// The state and t_ must change together: with t_ left at 1, the new side would settle at once,
// without a transition.
void MainMenu::enter(const char* state) {
    t_ = 0;
    MenuState = state;
}

void MainMenu::returnFrom(const Side& side) {
    enter("MAIN");
    Invoked();
    mainSide().setActive(true);
    // They stay on after the side has gone, so that it can form again the next time it is opened.
    side.setEffects(true);
}

void MainMenu::FocusOnSide(float zoom, float hor, float vert) {
    engine::playSound(object());
    camera::orbitCamera(world()).focusOnSide(object(), zoom, hor, vert);
}

void MainMenu::Invoked() { FocusOnSide(6, -13, -1); }

engine::Routine MainMenu::FadeImage() {
    for (float alpha = 0; alpha <= 1; alpha += frameTime()) {
        LoadingImg->color = LoadTxt->get<engine::Text>().color = {1, 1, 1, alpha};
        co_await engine::nextFrame;
        pBut->setActive(false);
    }
    // The fade takes about a second, so loading starts some 2.5 seconds after the play command.
    callAfter(1.5f, &MainMenu::Nextlevel);
}

void MainMenu::Nextlevel() { world().loadScene(kGameScene); }

void MainMenu::QuitApp() {
    world().services().device.quit();
    log("Quit");
}

}  // namespace shell

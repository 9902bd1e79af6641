/*
 * Covers and uncovers the view around changes of scene, and keeps the music and loading text in
 * step. Its fades are routines that change the curtain a little per frame. Going into a room,
 * cover darkens the view and then calls the step it was given; once the game scene sets
 * LevelLoaded, update starts revealRoom. Going to the menu, FadeToMenu loads the scene and leaves
 * the curtain down until HideMenuLoad is called.
 */
#include "shell/Loading.h"

#include "engine/data/Registration.h"
#include "engine/visual/Camera.h"
#include "localisation/LabelLiteral.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/AdCall.h"
#include "shell/AdCallInterstital.h"
#include "shell/Curtain.h"
#include "shell/ImageFade.h"
#include "shell/Lookup.h"
#include "shell/Pulse.h"
#include "shell/Saved.h"
#include "shell/Scenes.h"
#include "shell/Slide.h"
#include "shell/TutorialController.h"

namespace shell {
namespace {

constexpr int kLoadingLabel = 16_label;
constexpr int kWaitLabel = 110_label;
constexpr int kMenuTrack = 0;

/// Rooms without a track of their own keep the one that is playing.
std::optional<int> trackOfRoom(int room) {
    // Room 12 gives track 4, while room 6 gives no value, and changeStageInfo then leaves the
    // music as it is.
    switch (room) {
        case 0:
        case 1:
        case 3:
        case 4:
        case 10: return 1;
        case 2:
        case 5: return 2;
        case 8:
        case 9: return 5;
        case 12: return 4;
        default: return std::nullopt;
    }
}

}  // namespace

const engine::Registration<Loading> kLoading("Loading");

void Loading::describe(engine::Schema<Loading>& schema) {
    schema.required("MainGear", &Loading::MainGear)
        .required("OverText", &Loading::OverText)
        .field("state", &Loading::state)
        .watch("gameOver", &Loading::gameOver)
        .method("ToMenu", &Loading::ToMenu)
        .method("ToMainMenu", &Loading::ToMainMenu)
        .method("ChangeLoadText", &Loading::ChangeLoadText)
        .method("OpenLink", &Loading::OpenLink);
}

Loading* findLoader(const engine::World& world) { return findNamed<Loading>(world, "Loader"); }

Loading& loader(const engine::World& world) { return getNamed<Loading>(world, "Loader"); }

void Loading::start() {
    world().services().device.targetFrameRate = 60;
    run(FadeLoadText());
    // Noted before ShowOverText can move the panel, as HideOverText slides it back to this height.
    OverTextOriginal = OverText->position().y;
    tween(*MainGear).rotateBy({.z = 1}).time(10).ease("linear").loop();
}

void Loading::update() {
    if (!LevelLoaded) return;
    // Reset at once, so that one loaded scene starts one reveal and not another on every update.
    LevelLoaded = false;
    HideLoader();
    // The camera tip is for the first room, 0, and no saved room above it gets the tip.
    if (saved(world()).getInt(kCurrentRoom) <= 0) {
        getNamed<TutorialController>(world(), "Tutorials")
            .callAfter(2.5f, &TutorialController::CallTipCameraMove);
    }
}

engine::Routine Loading::FadeLoadText() {
    // The pulse never ends by itself. The text is hidden by disabling it, as revealRoom does.
    for (Pulse pulse;; pulse.advance()) {
        tint(world(), "loadText", engine::kWhite, pulse.alpha());
        co_await engine::nextFrame;
    }
}

void Loading::changeStageInfo() {
    // Reads the saved room and not the one on screen, so the new number must be saved before this
    // is called.
    if (const auto track = trackOfRoom(saved(world()).getInt(kCurrentRoom))) music().ChangeMusic(*track);
}

void Loading::darken(engine::Color from, float progress) const {
    // On the game-over screen the fades still take their full time, but the colour stays as it is.
    if (!gameOver) darkenFrom(world(), from, progress);
}

void Loading::ShowLoader() { run(cover(&Loading::Nextlevel)); }

void Loading::ShowLoaderRestart() {
    RevertLoadText();
    run(cover(&Loading::Thislevel));
}

engine::Routine Loading::cover(void (Loading::*next)()) {
    // Read once before the loop, which mixes from this colour while it overwrites the curtain's.
    const engine::Color from = coverFrom(world());
    curtain(world()).setEnabled(true);
    named("loadText").get<engine::Text>().setEnabled(true);
    for (float alpha = 0; alpha <= 1; alpha += frameTime()) {
        darken(from, alpha);
        tint(world(), "loadText", engine::kWhite, alpha);
        narrowView(world(), 50, alpha);
        co_await engine::nextFrame;
    }
    // The steps need not add up to 1 exactly, and a curtain short of opaque leaves the room drawn behind it.
    darken(from, 1);
    callAfter(1.5f, next);
}

void Loading::Nextlevel() {
    // Lets darken work again after a game over.
    gameOver = false;
    state = 1;
    if (world().sceneName() == kMenuScene) {
        world().mainCamera().object().get<AdCall>().callInter();
    } else {
        gameAds(world()).callInter(0);
    }
}

// Unlike Nextlevel, this clears neither gameOver nor state, so a restart keeps both.
void Loading::Thislevel() { gameAds(world()).callInter(1); }

void Loading::HideLoader() { run(revealRoom()); }

engine::Routine Loading::revealRoom() {
    named("loadText").get<engine::Text>().setEnabled(false);
    co_await engine::seconds(1);
    // Starts at 1 because the pause above has already used that second, and mayLift is given the
    // whole time waited.
    for (float waited = 1; !mayLift(world(), waited); waited += frameTime()) co_await engine::nextFrame;
    for (float alpha = 1; alpha >= 0; alpha -= frameTime()) {
        tint(world(), "Loading", engine::kBlack, alpha);
        co_await engine::nextFrame;
    }
    curtain(world()).setEnabled(false);
    ActivateUI();
    log("Level STARTS");
}

void Loading::ActivateUI() {
    // A room that opens with a cut-scene has hidden the HUD, and its buttons from look-ups.
    engine::Ref<engine::SceneObject> buttons = find("UIButs");
    // The holder is asked for its child directly, which also reaches the buttons while the HUD is
    // hidden.
    if (!buttons) buttons = gui(world()).UIHolder->childNamed("UIButs");
    // Child 2 is the back button, which belongs to the camera.
    for (int index : {0, 1, 3, 4}) buttons->child(index).setActive(true);
}

void Loading::ToMenu() { run(FadeToMenu()); }

engine::Routine Loading::FadeToMenu() {
    // The music fades along with the view and stays down until revealMenu has put on the menu's
    // track.
    music().MusicFadeControl(true);
    const engine::Color from = coverFrom(world());
    curtain(world()).setEnabled(true);
    for (float alpha = 0; alpha <= 1; alpha += frameTime()) {
        darken(from, alpha);
        co_await engine::nextFrame;
    }
    // With steps of 0.3 the loop's last value is 0.9, so full cover is set here before the scene
    // changes.
    darken(from, 1);
    world().loadSceneAsync(kMenuScene);
}

void Loading::HideMenuLoad() { run(revealMenu()); }

engine::Routine Loading::revealMenu() {
    for (float alpha = 1; alpha >= 0; alpha -= frameTime()) {
        tint(world(), "Loading", engine::kBlack, alpha);
        co_await engine::nextFrame;
    }
    // The track is changed while the music is still faded out, and the fade is released two lines
    // on.
    music().ChangeMusic(kMenuTrack);
    // Puts the usual label back in case ChangeLoadText replaced it.
    RevertLoadText();
    music().MusicFadeControl(false);
    curtain(world()).setEnabled(false);
}

// The final screen has its own way out: OverToMenu fades the text and loads the menu itself,
// without FadeToMenu.
void Loading::ToMainMenu() { gui(world()).OverToMenu(); }

void Loading::ShowOverText() {
    // FadeGameOver calls this on every step of its fade, so it has to stand being repeated.
    OverText->setActive(true);
    Slide(*this, *OverText, kIn);
}

void Loading::HideOverText() { Slide(*this, *OverText, {.y = OverTextOriginal}); }

void Loading::RevertLoadText() { Ostrevel::setLabel(named("loadText"), kLoadingLabel); }

void Loading::ChangeLoadText() { Ostrevel::setLabel(named("loadText"), kWaitLabel); }

void Loading::OpenLink(const std::string& url) { world().services().device.openLink(url); }

}  // namespace shell

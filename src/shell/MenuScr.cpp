/*
 * Runs the menu's main flow: start applies the saved settings and chooses between the privacy page
 * and the main buttons, and the methods registered in describe take it on from there. HideMainButs
 * slides the main buttons off and hands on to the level list, a panel or the game. Starting the
 * game is a chain in which each step starts the next: the handle turns, then the door opens and
 * the loader takes over. The loader may be absent, so most steps look it up and do less without
 * it.
 */
#include "shell/MenuScr.h"

#include "engine/data/Registration.h"
#include "engine/ui/Image.h"
#include "localisation/LabelLiteral.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/Loading.h"
#include "shell/Saved.h"
#include "shell/Scenes.h"
#include "shell/Slide.h"
#include "shell/TitleShow.h"

namespace shell {
namespace {

constexpr int kNewGameLabel = 0_label;
constexpr int kContinueLabel = 18_label;
constexpr int kFinishedLabel = 104_label;

// On a screen 1000 wide the buttons stop at x 1000 when shown and wait at x 1500.
constexpr engine::Axes kButtonIn{.x = kWidth};
constexpr engine::Axes kButtonOut{.x = kWidth * 1.5f};

}  // namespace

const engine::Registration<MenuScr> kMenuScr("MenuScr");

// CurrentLevelImg is the one reference that is not required, so code has to test it before use, as
// update and LevelSelect do.
void MenuScr::describe(engine::Schema<MenuScr>& schema) {
    schema.required("StartButton", &MenuScr::StartButton)
        .required("SettingsButton", &MenuScr::SettingsButton)
        .required("ExitButton", &MenuScr::ExitButton)
        .required("StartButtonText", &MenuScr::StartButtonText)
        .required("Privacy", &MenuScr::Privacy)
        .required("Privacy2", &MenuScr::Privacy2)
        .required("Settings", &MenuScr::Settings)
        .required("ResetData", &MenuScr::ResetData)
        .required("Exit", &MenuScr::Exit)
        .required("About", &MenuScr::About)
        .required("LevelSelector", &MenuScr::LevelSelector)
        .required("BackButLS", &MenuScr::BackButLS)
        .required("PlayButLS", &MenuScr::PlayButLS)
        .required("sfx", &MenuScr::sfx)
        .required("rts", &MenuScr::rts)
        .required("music", &MenuScr::music)
        .required("Handle", &MenuScr::Handle)
        .required("Door", &MenuScr::Door)
        .field("CurrentLevelImg", &MenuScr::CurrentLevelImg)
        .watch("Audio", &MenuScr::Audio)
        .watch("RTS", &MenuScr::RTS)
        .watch("Music", &MenuScr::Music)
        .watch("GameOver", &MenuScr::GameOver);
    schema.method("HideMainButs", &MenuScr::HideMainButs)
        .method("LevelSelect", &MenuScr::LevelSelect)
        .method("LevelsToGame", &MenuScr::LevelsToGame)
        .method("LevelsToMenu", &MenuScr::LevelsToMenu)
        .method("Nextlevel", &MenuScr::Nextlevel)
        .method("ShowPrivacy", &MenuScr::ShowPrivacy)
        .method("ShowPrivacy2", &MenuScr::ShowPrivacy2)
        .method("HidePrivacy2", &MenuScr::HidePrivacy2)
        .method("HidePrivacy", &MenuScr::HidePrivacy)
        .method("HideSettings", &MenuScr::HideSettings)
        .method("HideReset", &MenuScr::HideReset)
        .method("HideExit", &MenuScr::HideExit)
        .method("ShowAbout", &MenuScr::ShowAbout)
        .method("HideAbout", &MenuScr::HideAbout)
        .method("AudioToggle", &MenuScr::AudioToggle)
        .method("RTSToggle", &MenuScr::RTSToggle)
        .method("MusicToggle", &MenuScr::MusicToggle)
        .ignores({"PrivacyText2"});
}

void MenuScr::start() {
    AudioCheck();
    RTSCheck();
    GameOver = saved(world()).getInt(kGameOver);
    // Music is not in the save: the loader's controller knows whether it is muted, and without a
    // loader the switch keeps its default of on. The caption is drawn only after this.
    if (Loading* loading = findLoader(world())) {
        if (loading->state == 1) loading->callAfter(1, &Loading::HideMenuLoad);
        Music = !loading->music().muted();
    }
    showMusic();

    // A finished game outranks a saved room: with GameOver 1 and room 3 the button shows
    // kFinishedLabel, with GameOver 0 and room 3 kContinueLabel, and with both 0 kNewGameLabel.
    const int unfinished = saved(world()).getInt(kCurrentRoom) != 0 ? kContinueLabel : kNewGameLabel;
    Ostrevel::setLabel(*StartButtonText, GameOver != 0 ? kFinishedLabel : unfinished);
    // Read before any slide has moved the two buttons, since hideLevels sends them back to these
    // positions.
    BackButLS_OriginalX = BackButLS->position().x;
    PlayButLS_OriginalX = PlayButLS->position().x;

    // Until HidePrivacy has saved its 1, the menu opens on the privacy page instead of the main
    // buttons.
    if (saved(world()).getInt(kPrivacy) != 0) {
        callAfter(0.5f, &MenuScr::ShowMainButs);
    } else {
        ShowPrivacy();
    }
}

void MenuScr::update() {
    if (!CurrentLevelImg) return;
    // The colour is set before the pulse advances, so a newly selected picture starts at full
    // opacity.
    CurrentLevelImg->get<engine::Image>().color = engine::kWhite.withAlpha(pulse_.alpha());
    pulse_.advance();
}

void MenuScr::ShowMainButs() {
    // A finished fade-out leaves the image disabled and the fade-in does not enable it, so that
    // has to happen here first.
    named("Title").get<engine::Image>().setEnabled(true);
    fadeTitle(false);
    Slide(*this, *StartButton, kButtonIn, 0.5f);
    Slide(*this, *SettingsButton, kButtonIn, 0.4f).delay(0.3f);
    // The slides end after 0.5, 0.3 + 0.4 = 0.7 and 0.6 + 0.3 = 0.9 seconds. This one is the last,
    // so its completion can let all three buttons take hits again.
    Slide(*this, *ExitButton, kButtonIn, 0.3f).delay(0.6f).then(&MenuScr::CheckGuiAnimState, true);
}

// Hits go off before anything moves, so a second press cannot choose another way out. A param that
// matches no branch only slides the buttons away.
void MenuScr::HideMainButs(const std::string& param) {
    CheckGuiAnimState(false);
    Slide(*this, *StartButton, kButtonOut, 0.5f);
    Slide(*this, *SettingsButton, kButtonOut, 0.4f);
    Slide(*this, *ExitButton, kButtonOut, 0.3f);

    if (param == "newgame") {
        startGame();
    } else if (param == "levelselect" && findLoader(world())) {
        fadeTitle(true);
        // The level list opens only for a GameOver of exactly 1; otherwise the game starts at
        // once.
        GameOver == 1 ? ShowLevels() : startGame();
    } else if (param == "settings") {
        log("Settings");
        click();
        // Half a second is the longest of the three slides, so the panel comes in once the buttons
        // have gone.
        callAfter(0.5f, &MenuScr::ShowSettings);
    } else if (param == "exit") {
        click();
        callAfter(0.5f, &MenuScr::ShowExit);
    }
}

void MenuScr::CheckGuiAnimState(bool param) {
    for (const Object& button : {StartButton, SettingsButton, ExitButton}) {
        button->get<engine::Image>().takesHits = param;
    }
}

void MenuScr::fadeTitle(bool away) const { named("Title").get<TitleShow>().FadeImage(away); }

void MenuScr::click() const { engine::playSound(object()); }

void MenuScr::ShowLevels() {
    Slide(*this, *LevelSelector, {.y = kHeight / 1.9f});
    Slide(*this, *BackButLS, {.x = -4});
    Slide(*this, *PlayButLS, {.x = kWidth});

    const engine::SceneObject& entries = named("Content");
    // savedRoom keeps the index within the list: with 10 entries a saved 10 selects entry 9.
    LevelSelect(entries.child(savedRoom(world(), entries.children().size())).child(0));
}

void MenuScr::LevelSelect(engine::SceneObject& buttonName) {
    // The picture selected before would otherwise stay at whatever opacity the pulse had reached.
    if (CurrentLevelImg) CurrentLevelImg->get<engine::Image>().color = engine::kWhite;
    CurrentLevelImg = buttonName;
    pulse_ = {};
}

void MenuScr::LevelsToGame() {
    // After the last room the index is one too high, and the loader picks the music by it.
    saved(world()).setInt(kCurrentRoom, savedRoom(world(), named("Content").children().size()));
    hideLevels(true);
}

void MenuScr::LevelsToMenu() { hideLevels(false); }

void MenuScr::hideLevels(bool play) {
    // One completion for both ways out, so that a second press during the slide is dropped with its tween.
    Slide(*this, *LevelSelector, {.y = kHeight * 3}).then([this, play] {
        // The main buttons are already away here; HideMainButs is called for its "newgame" branch,
        // which starts the game.
        play ? HideMainButs("newgame") : ShowMainButs();
    });
    Slide(*this, *BackButLS, {.x = BackButLS_OriginalX});
    Slide(*this, *PlayButLS, {.x = PlayButLS_OriginalX});
}

void MenuScr::startGame() {
    engine::playSound(*StartButton);
    if (Loading* loading = findLoader(world())) {
        FlipHandle();
        fadeTitle(true);
        // MusicController plays through this same audio source, so this silences the menu's music.
        loading->object().get<engine::AudioSource>().stop();
    }
    log("NewGame");
}

void MenuScr::FlipHandle() { tween(*Handle).rotateBy({.z = -0.1f}).time(0.5f).then(&MenuScr::OpenDoor); }

// Reached only through startGame's check for a loader, which is why loader() is used here without
// a test. The handle turns back past its start, by -0.1 + 0.25 = 0.15 in all, while the door is
// still opening.
void MenuScr::OpenDoor() {
    tween(*Handle).rotateBy({.z = 0.25f}).time(0.5f);
    tween(*Door).rotateBy({.y = -0.25f}).time(1);
    loader(world()).ShowLoader();
    loader(world()).changeStageInfo();
}

void MenuScr::Nextlevel() { world().loadSceneAsync(kGameScene); }

}  // namespace shell

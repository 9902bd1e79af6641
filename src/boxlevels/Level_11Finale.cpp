/*
 * Plays the end of the game as a timed chain: the book closes, the light portal plays, the screen
 * turns white with a farewell text, and the menu follows. Each step schedules the next, so
 * entering at callLightPortal still runs the rest. The last routine clears the text and records
 * that the game is over.
 */
#include "boxlevels/Level_11.h"
#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/time/Animation.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Particles.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/Curtain.h"
#include "shell/ImageFade.h"
#include "shell/Loading.h"
#include "shell/Saved.h"

namespace boxlevels {
namespace {

constexpr int kFarewellLabel = 117_label;
constexpr std::size_t kLastSky = 4;

}  // namespace

void Level_11::describeFinale(engine::Schema<Level_11>& schema) {
    schema.required("FocusFinalCut", &Level_11::FocusFinalCut)
        .required("LightPortal", &Level_11::LightPortal);
    schema.required("UIHolder", &Level_11::UIHolder).field("Disable", &Level_11::Disable);
}

void Level_11::FinalCutScene() {
    FocusOnElement(*FocusFinalCut);
    callAfter(2.5f, &Level_11::callLightPortal);
    // The two sounds fall on the starts of the two pages, at 1.2 s and 1.5 s. The slot's move, 0.2
    // s after a delay of 1 s, ends just as PageTwo begins to turn.
    callAfter(1.2f, &Level_11::OpenSound);
    callAfter(1.5f, &Level_11::OpenSound);
    tween(*MeltSlot).moveTo({.x = 1.195311f}).time(0.2f).delay(1).ease("linear");
    tween(*PageTwo).rotateTo({.z = -0.5f}).delay(1.2f).ease("linear").then(&Level_11::StopOpeningSound);
    tween(*PageOne).rotateTo({.x = 270}).delay(1.5f).ease("linear");
    tween(*FirstPageShadow).scaleTo({.z = 0}).delay(1.5f).ease("linear");
}

void Level_11::callLightPortal() {
    LightPortal->setActive(true);
    LightPortal->get<engine::Particles>().play();
    LightPortal->get<engine::Animation>().play();
    callAfter(4.5f, &Level_11::callWhite);
}

void Level_11::callWhite() {
    if (shell::Loading* loader = shell::findLoader(world())) loader->music().MusicFadeControl(true);
    run(FadeWhite());
}

engine::Routine Level_11::FadeWhite() {
    UIHolder->setActive(false);
    shell::curtain(world()).setEnabled(true);
    shell::curtain(world()).sprite = nullptr;
    Ostrevel::setLabel(named("loadText"), kFarewellLabel);
    camera::orbitCamera(world()).gameOver = true;
    for (float elapsed = 0; elapsed <= 2; elapsed += frameTime()) {
        shell::tint(world(), "Loading", engine::kWhite, elapsed);
        co_await engine::nextFrame;
    }
    for (float elapsed = 0; elapsed <= 2; elapsed += frameTime()) {
        shell::tint(world(), "finalText", engine::kBlack, elapsed);
        co_await engine::nextFrame;
    }

    shell::Loading* loader = shell::findLoader(world());
    // The return to the menu is the loader's work, so without one the routine ends here, with the
    // text still showing.
    if (!loader) co_return;
    for (const Object& part : Disable) part->setActive(false);
    world().environment().sky = shell::gui(world()).SkyBoxes.at(kLastSky);
    // These 5 s match the 4 s wait and 1 s fade of FadeOverText, so a change to one calls for a
    // change to the other.
    loader->callAfter(5, &shell::Loading::ToMenu);
    run(FadeOverText());
}

engine::Routine Level_11::FadeOverText() {
    co_await engine::seconds(4);
    // The loop can end above zero: at 0.3 s a frame alpha goes 1, 0.7, 0.4, 0.1 and stops, hence
    // the explicit zero afterwards.
    for (float alpha = 1; alpha >= 0; alpha -= frameTime()) {
        shell::tint(world(), "finalText", engine::kBlack, alpha);
        co_await engine::nextFrame;
    }
    // The text outlives this scene, so no trace of it may stay.
    shell::tint(world(), "finalText", engine::kBlack, 0);
    shell::saved(world()).setInt(shell::kGameOver, 1);
}

}  // namespace boxlevels

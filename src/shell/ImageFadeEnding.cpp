/*
 * Plays the two ways a game can end and acts on the final screen's buttons. FadeOverText darkens
 * the view to black and brings in the closing text, while GameOver whitens it and slides in a
 * panel. Both set over_ first, which makes finished() true, so that no panel closed later can
 * resume play.
 */
#include "shell/Curtain.h"
#include "shell/ImageFade.h"
#include "shell/Loading.h"
#include "shell/Saved.h"
#include "shell/Scenes.h"
#include "shell/Slide.h"

namespace shell {

void ImageFade::FadeOverText() {
    over_ = true;
    run(FadeGameOver());
    saved(world()).setInt(kGameOver, 1);
}

engine::Routine ImageFade::FadeGameOver() {
    UIHolder->setActive(false);
    // Past the last room the screen is black already, and there is nothing behind it to show.
    const float darkness = curtain(world()).enabled() ? curtain(world()).color.a : 0;
    curtain(world()).setEnabled(true);
    for (float elapsed = 0; elapsed <= 2; elapsed += frameTime()) {
        tint(world(), "finalText", engine::kWhite, elapsed);
        tint(world(), "Loading", engine::kBlack, std::max(darkness, elapsed));
        narrowView(world(), 40, elapsed);
        loader(world()).ShowOverText();
        co_await engine::nextFrame;
    }
}

void ImageFade::OverToMenu() {
    // A quick player leaves while the screen is still coming in, which would pull the panel back.
    stopRoutines();
    run(fadeFinalScreenOut());
}

engine::Routine ImageFade::fadeFinalScreenOut() {
    log("End Game");
    tint(world(), "Loading", engine::kBlack, 1);
    for (float alpha = 1; alpha >= 0; alpha -= frameTime()) {
        tint(world(), "finalText", engine::kWhite, alpha);
        loader(world()).HideOverText();
        co_await engine::nextFrame;
    }
    // The loop can stop short of zero. With steps of 0.3, alpha goes 1, 0.7, 0.4, 0.1 and then
    // ends, which would leave the text faintly visible.
    tint(world(), "finalText", engine::kWhite, 0);
    world().loadSceneAsync(kMenuScene);
}

void ImageFade::FinalButton(const std::string& but) {
    if (but == "feed") {
        openLink("otherGamePage");
    } else if (but == "exit") {
        world().services().device.quit();
    } else if (but == "reset") {
        saved(world()).deleteAll();
        log("ClearPrefs");
        loadText->object().setActive(true);
    }
}

void ImageFade::GameOver() {
    over_ = true;
    // From here Loading::darken leaves the curtain's colour alone, so the loader's covering fades
    // keep the white. Loading::Nextlevel clears the flag.
    loader(world()).gameOver = true;
    UIHolder->setActive(false);
    callAfter(2, &ImageFade::GameOverScreen);
}

void ImageFade::GameOverScreen() {
    run(fadeToWhite());
    gameOver->setActive(true);
    // The panel is active at once but slides in after a delay of 2, the same length as the white
    // fade.
    callAfter(2, &ImageFade::CallGameOver);
}

engine::Routine ImageFade::fadeToWhite() {
    curtain(world()).setEnabled(true);
    for (float elapsed = 0; elapsed <= 2; elapsed += frameTime()) {
        UIHolder->setActive(false);
        tint(world(), "Loading", engine::kWhite, elapsed);
        co_await engine::nextFrame;
    }
}

void ImageFade::CallGameOver() { Slide(*this, *gameOver, kIn); }

void ImageFade::HideGameOver() { Slide(*this, *gameOver, kOut); }

}  // namespace shell

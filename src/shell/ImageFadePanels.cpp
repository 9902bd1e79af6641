/*
 * Stops and resumes the room around the panels, and maps the names sent by buttons to actions.
 * Opening a panel goes through suspendPlay, which hides the HUD and freezes the room's colliders,
 * and closing it goes through resumePlay, which undoes both unless the room is finished. Moves
 * between two panels leave play suspended.
 */
#include "engine/services/Services.h"
#include "shell/AdCallInterstital.h"
#include "shell/ImageFade.h"
#include "shell/Lookup.h"
#include "shell/Slide.h"

namespace shell {

bool ImageFade::inPlay() const { return contains(State, "MAIN"); }

bool ImageFade::finished() const { return solved_ || over_ || State == "COMPLETE" || State == "GAMEOVER"; }

void ImageFade::suspendPlay(std::string state) {
    // A finished room keeps its State: opening the pause panel after "COMPLETE" does not turn it
    // into "PAUSE". The HUD and colliders are switched off either way.
    if (!finished()) State = std::move(state);
    UIHolder->setActive(false);
    DefineColliders(false);
}

bool ImageFade::resumePlay() {
    // Closing a panel over a finished room still slides the panel out, but the HUD stays hidden
    // and the colliders stay frozen.
    if (finished()) return false;
    State = "MAIN";
    UIHolder->setActive(true);
    DefineColliders(true);
    return true;
}

// Freezing needs an active room and does nothing without one. Restoring works from what freeze_
// holds, not from the room active at that time.
void ImageFade::DefineColliders(bool enable) {
    if (enable) {
        freeze_.restore();
    } else if (const auto room = activeRoom(world())) {
        freeze_.freeze(*room);
    }
}

void ImageFade::OnButtonClick(const std::string& state) {
    if (state == "HINT") {
        openPanel(*hintPanel, "HINT");
    } else if (state == "GET_HINT") {
        gameAds(world()).callRewarded();
    } else if (state == "CLOSE_HINTS") {
        closePanel(*hintPanel);
    } else if (state == "CLOSE_ITEM") {
        // Set outright and not toggled, because ShowNotyBar switched it off outright.
        TutBlock->setActive(true);
        resumePlay();
        Slide(*this, *ItemPanel, kOut);
    } else if (state == "PAUSE") {
        openPanel(*pausePanel, "PAUSE");
    } else if (state == "PAUSE_MAIN") {
        closePanel(*pausePanel);
    } else if (state == "RELOAD_ASK") {
        swapPanels(*pausePanel, *restartPanel);
    } else if (state == "RESUME_RELOAD") {
        swapPanels(*restartPanel, *pausePanel);
    } else if (state == "RELOAD") {
        Slide(*this, *restartPanel, kOut);
        callAfter(1, &ImageFade::RestartLevel);
    } else if (state == "EXIT") {
        askToExit(true);
    } else if (state == "RESUME_PAUSE") {
        askToExit(false);
    } else if (state == "EXIT_FINAL") {
        Slide(*this, *exitPanel, kOut);
        callAfter(1, &ImageFade::ToMainMenu);
        if (gameOver->isActive()) HideGameOver();
    } else if (state == "NEXT") {
        NextLevel();
    } else if (state == "GAMEOVER") {
        FadeOverText();
    } else if (state == "RATE") {
        openLink("storePage");
    } else if (state == "EXIT_GC") {
        world().services().device.quit();
    }
}

// A toggle, so openPanel and closePanel must come in pairs. Pause, ask to reload, go back and
// close flips it twice in all, since swapPanels leaves it alone.
void ImageFade::TutSwitcher() { TutBlock->setActive(!TutBlock->isActive()); }

void ImageFade::openPanel(engine::SceneObject& panel, std::string state) {
    suspendPlay(std::move(state));
    Slide(*this, panel, kIn);
    TutSwitcher();
}

void ImageFade::closePanel(engine::SceneObject& panel) {
    resumePlay();
    Slide(*this, panel, kOut);
    TutSwitcher();
}

void ImageFade::swapPanels(engine::SceneObject& leaving, engine::SceneObject& coming) {
    Slide(*this, leaving, kOut);
    Slide(*this, coming, kIn);
}

void ImageFade::slideCompletePanel(bool in) { Slide(*this, *completePanel, {.x = in ? kWidth : kWidth * 2}); }

void ImageFade::askToExit(bool asking) {
    Slide(*this, *exitPanel, asking ? kIn : kOut);
    // The exit question can be asked over the completed-room panel or over the pause panel.
    // lComplete tells which one has to make way and come back.
    if (lComplete) {
        slideCompletePanel(!asking);
    } else {
        Slide(*this, *pausePanel, asking ? kOut : kIn);
    }
}

}  // namespace shell

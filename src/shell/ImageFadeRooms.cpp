/*
 * Takes the player from a solved room to the next within one scene, where rooms are objects in
 * Boxes that are switched on and off. CallLevelComplete advances and saves nextRoom, and NextRoom
 * then starts the fade and, after a delay, LoadNextRoom. The swap happens behind the curtain, and
 * fadeThroughBlack lifts it when mayLift agrees. Until the swap, currentRoom still names the room
 * being left.
 */
#include "camera/VeskOrbitCam.h"
#include "engine/visual/Camera.h"
#include "shell/AdCallInterstital.h"
#include "shell/Curtain.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/Loading.h"
#include "shell/Saved.h"
#include "shell/Slide.h"

namespace shell {
namespace {

constexpr float kOverviewFieldOfView = 40;

bool beginsWithInterstitial(int room) { return room == 3 || room == 6 || room == 9; }

}  // namespace

void ImageFade::CallLevelComplete() {
    // A second call would advance nextRoom again. From room 4 the first call saves 5, and another
    // would save 6 and skip a room.
    if (solved_) return;
    solved_ = true;
    DefineColliders(false);
    State = "COMPLETE";
    UIHolder->setActive(false);
    camera::orbitCamera(world()).unFocusCamera();
    Inventory->get<InventoryScript>().HideInventoryPanel();
    saved(world()).setInt(kCurrentRoom, ++nextRoom);
    callAfter(2, &ImageFade::LevelComplete);
}

void ImageFade::LevelComplete() {
    lComplete = true;
    slideCompletePanel(true);
}

void ImageFade::NextLevel() { Slide(*this, *completePanel, {.x = kWidth * 2}).then(&ImageFade::NextRoom); }

// Leaves without the completed-room panel, and does not advance nextRoom: LoadNextRoom goes to
// whatever that holds by then.
void ImageFade::CallNext() {
    UIHolder->setActive(false);
    camera::orbitCamera(world()).unFocusCamera();
    Inventory->get<InventoryScript>().HideInventoryPanel();
    callAfter(2, &ImageFade::NextRoom);
}

void ImageFade::NextRoom() {
    imgBack->object().setActive(true);
    camera::orbitCamera(world()).LevelEnd(true);
    run(fadeThroughBlack());
    if (Loading* loading = findLoader(world())) {
        loading->music().MusicFadeControl(true);
        Slide(*loading, loading->object(), kIn).delay(0.2f);
    }
    // The delay equals the length of the darkening loop in fadeThroughBlack, which runs alongside,
    // so the rooms are swapped when the view is dark.
    callAfter(2, &ImageFade::LoadNextRoom);
}

engine::Routine ImageFade::fadeThroughBlack() {
    const engine::Color from = coverFrom(world());
    curtain(world()).setEnabled(true);
    for (float elapsed = 0; elapsed <= 2; elapsed += frameTime()) {
        UIHolder->setActive(false);
        darkenFrom(world(), from, elapsed);
        narrowView(world(), kOverviewFieldOfView, elapsed);
        co_await engine::nextFrame;
    }

    // After a reload it is the loader that lifts the curtain; after the last room nobody does.
    if (!over_ && !world().loadingScene()) {
        // The next room has come in behind the curtain, and the host readies it while the loader turns.
        for (float waited = 0; !mayLift(world(), waited); waited += frameTime()) co_await engine::nextFrame;
    }
    // The loader owns its slide, which must go on when a reload takes this scene away.
    if (Loading* loading = findLoader(world())) Slide(*loading, loading->object(), kOut);
    if (over_ || world().loadingScene()) co_return;

    for (float alpha = 1; alpha >= 0; alpha -= frameTime()) {
        tint(world(), "Loading", engine::kBlack, alpha);
        co_await engine::nextFrame;
    }
    imgBack->object().setActive(false);
    curtain(world()).setEnabled(false);
    // Sets the final value outright, wherever the steps of narrowView ended.
    world().mainCamera().fieldOfView = kOverviewFieldOfView;
    State = "MAIN";
    UIHolder->setActive(true);
}

void ImageFade::LoadNextRoom() {
    lComplete = false;
    // The old room must be switched off before currentRoom is overwritten, as its index is kept
    // nowhere else here.
    Boxes.at(currentRoom)->setActive(false);
    currentRoom = nextRoom;
    // With ten boxes the last index is 9, so a nextRoom of 10 ends the game. FadeOverText sets
    // over_, which keeps fadeThroughBlack from lifting the curtain again.
    if (currentRoom >= std::ssize(Boxes)) {
        FadeOverText();
        return;
    }

    // While this is set, finished() is true and resumePlay refuses, so it has to be cleared for
    // the new room.
    solved_ = false;
    camera::orbitCamera(world()).dropCutScene();
    camera::orbitCamera(world()).unFocusCamera();
    Boxes[currentRoom]->setActive(true);
    DefineColliders(true);
    Inventory->get<InventoryScript>().ClearInventory();
    if (beginsWithInterstitial(currentRoom)) {
        log("CallAds");
        gameAds(world()).callInter(1);
    }
    if (Loading* loading = findLoader(world())) {
        loading->changeStageInfo();
        loading->music().MusicFadeControl(false);
    }
}

void ImageFade::LoadBox(engine::SceneObject& box) {
    for (const Object& other : Boxes) other->setActive(false);
    // Comes after the loop, which would switch this box off again if it is one of Boxes.
    box.setActive(true);
    imgBack->object().setActive(false);
}

// The delay runs on the loader, which outlives scenes, and not on this component.
void ImageFade::RestartLevel() { loader(world()).callAfter(1, &Loading::ShowLoaderRestart); }

void ImageFade::ToMainMenu() { loader(world()).callAfter(1, &Loading::ToMenu); }

}  // namespace shell

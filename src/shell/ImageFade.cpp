/*
 * Opens the game scene in the saved room and provides the controller's small services: the sound
 * switch, the fade of the stage title, scene loads and links. start settles the sound state and
 * the room indices that the other methods work from.
 */
#include "shell/ImageFade.h"

#include "engine/data/GameFile.h"
#include "engine/data/Registration.h"
#include "shell/Lookup.h"
#include "shell/Saved.h"
#include "shell/SoundSwitch.h"

namespace shell {

const engine::Registration<ImageFade> kImageFade("ImageFade");

void ImageFade::describe(engine::Schema<ImageFade>& schema) {
    schema.field("State", &ImageFade::State)
        .field("UIHolder", &ImageFade::UIHolder)
        .field("TutBlock", &ImageFade::TutBlock)
        .field("hintPanel", &ImageFade::hintPanel)
        .field("pausePanel", &ImageFade::pausePanel)
        .field("restartPanel", &ImageFade::restartPanel)
        .field("exitPanel", &ImageFade::exitPanel)
        .field("completePanel", &ImageFade::completePanel)
        .field("ItemPanel", &ImageFade::ItemPanel)
        .field("gameOver", &ImageFade::gameOver)
        .field("Inventory", &ImageFade::Inventory)
        .field("sfx", &ImageFade::sfx)
        .field("loadText", &ImageFade::loadText)
        .field("stageInfo", &ImageFade::stageInfo)
        .field("stageFade", &ImageFade::stageFade)
        .field("imgBack", &ImageFade::imgBack)
        .field("SkyBoxes", &ImageFade::SkyBoxes)
        .field("Boxes", &ImageFade::Boxes)
        .watch("Audio", &ImageFade::Audio)
        .watch("currentRoom", &ImageFade::currentRoom)
        .watch("nextRoom", &ImageFade::nextRoom)
        .watch("lComplete", &ImageFade::lComplete);
    schema.method("OnButtonClick", &ImageFade::OnButtonClick)
        .method("AudioToggle", &ImageFade::AudioToggle)
        .method("HideStageInfo", &ImageFade::HideStageInfo)
        .method("Nextlevel", &ImageFade::Nextlevel)
        .method("CallLevelComplete", &ImageFade::CallLevelComplete)
        .method("CallNext", &ImageFade::CallNext)
        .method("LoadBox", &ImageFade::LoadBox)
        .method("FinalButton", &ImageFade::FinalButton)
        .method("GameOver", &ImageFade::GameOver);
}

ImageFade& gui(const engine::World& world) { return getNamed<ImageFade>(world, "GUI"); }

void ImageFade::start() {
    if (sfx) AudioCheck();
    // The index is used on Boxes unchecked, so savedRoom must return one below the size it is
    // given. Both fields start equal, as no change of room is under way.
    currentRoom = nextRoom = savedRoom(world(), Boxes.size());
    // Only the saved room is switched on and no other is switched off, so the scene must hold its
    // rooms inactive. With no rooms listed, nothing happens.
    if (!Boxes.empty()) Boxes[currentRoom]->setActive(true);
}

// Takes over the saved state, so that the first toggle flips that and not the field's default of
// true.
void ImageFade::AudioCheck() { Audio = applySavedSound(*sfx); }

void ImageFade::AudioToggle() {
    Audio = !Audio;
    switchSound(*sfx, Audio);
}

void ImageFade::HideStageInfo() { run(FadeStageInfo()); }

engine::Routine ImageFade::FadeStageInfo() {
    // Fades by elapsed time, not by frame count, so it lasts about a second at any frame rate.
    for (float alpha = 1; alpha >= 0; alpha -= frameTime()) {
        stageFade->color = engine::kBlack.withAlpha(alpha);
        stageInfo->color = engine::kWhite.withAlpha(alpha);
        co_await engine::nextFrame;
    }
    // The last alpha drawn can be above zero: with frames of 0.03 seconds it is about 0.01, and
    // the next value, -0.02, ends the loop undrawn. Disabling both graphics removes that trace.
    stageFade->setEnabled(false);
    stageInfo->setEnabled(false);
}

void ImageFade::Nextlevel(const std::string& Level) {
    TutSwitcher();
    world().loadScene(Level);
}

void ImageFade::openLink(std::string_view setting) const {
    // The argument is the key of a game setting, and the address to open is looked up under it.
    world().services().device.openLink(world().game().setting(setting));
}

}  // namespace shell

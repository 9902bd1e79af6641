/*
 * Shows the tutorial's tips by comparing, on each update, the focus and carpet state with the tips
 * that are on, and starting fades where they differ. ShowTip begins as "Camera" and becomes "Hint"
 * at the first focus, which ends the camera tip for good. A tip's root has to be active before its
 * fade-in can be seen, and it is switched off only when a fade-out is done. The fades are routines
 * that run over many frames, so their completions check the state again before they act.
 */
#include "shell/TutorialController.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Camera.h"
#include "shell/Loading.h"
#include "shell/Slide.h"

namespace shell {
namespace {

using Self = TutorialController;

/// A tip that has faded in is still half transparent.
constexpr float kTipAlpha = 0.5f;
constexpr float kSpritePixelsPerUnit = 100;

/// Scene data names a tip's root and each of its graphics; a walkthrough sees whether it is on.
void describeTip(engine::Schema<Self>& schema, Self::Tip Self::*tip, const char* name,
                 std::initializer_list<const char*> graphics) {
    using engine::Node, engine::Reading;
    schema.custom(name,
                  [tip](Self& self, const Node& node, Reading& in) { read(node, in, (self.*tip).root); });
    schema.watch(name, [tip](const Self& self) { return (self.*tip).isOn(); });
    // The order of the names decides each graphic's slot, and with it the colour that tint gives
    // it.
    for (std::size_t index = 0; const char* graphic : graphics) {
        // The index is captured by value, because the loop moves it on before the reader runs.
        schema.custom(graphic, [tip, index](Self& self, const Node& node, Reading& in) {
            read(node, in, (self.*tip).graphics[index]);
        });
        ++index;
    }
}

}  // namespace

const engine::Registration<TutorialController> kTutorialController("TutorialController");

void TutorialController::describe(engine::Schema<TutorialController>& schema) {
    describeTip(schema, &Self::CameraTip, "CameraTip",
                {"CameraTip0", "CameraTip1", "CameraTip2", "CameraTip3"});
    describeTip(schema, &Self::FocusTip, "FocusTip", {"FocusTip0", "FocusTip1", "FocusTip2", "FocusTip3"});
    describeTip(schema, &Self::UnlockTip, "UnlockTip",
                {"UnlockTip0", "UnlockTip1", "UnlockTip2", "UnlockTip3"});
    describeTip(schema, &Self::UnfocusTip, "UnfocusTip",
                {"UnfocusTip0", "UnfocusTip1", "UnfocusTip2", "UnfocusTip3"});
    describeTip(schema, &Self::InvTip, "InvTip", {"InvBack", "InvText"});
    schema.field("target", &Self::target)
        .field("UnfocusBut", &Self::UnfocusBut)
        .field("invTipActive", &Self::invTipActive)
        .watch("ShowTip", &Self::ShowTip)
        .watch("CurrentFocus", &Self::CurrentFocus)
        .watch("beenFocused", &Self::beenFocused)
        .watch("carpDragged", &Self::carpDragged)
        .watch("cardPicked", &Self::cardPicked)
        .method("ShowFocusTip", &Self::ShowFocusTip)
        .method("HideFocusTip", &Self::HideFocusTip);
}

void TutorialController::Tip::tint(float alpha) const {
    // Even slots turn black and odd ones white: in InvTip, InvBack is slot 0 and InvText slot 1.
    // Slots without a graphic are skipped.
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (graphics[i]) graphics[i]->color = (i % 2 ? engine::kWhite : engine::kBlack).withAlpha(alpha);
    }
}

void TutorialController::start() {
    ShowTip = "Camera";
    // A sprite 250 pixels wide puts the tip at x -2.5; without a sprite it stands at 0.
    const float buttonWidth = UnfocusBut->sprite ? UnfocusBut->sprite->size.x / kSpritePixelsPerUnit : 0;
    UnfocusTip.root->setPosition({-buttonWidth, 0, 0});
    InvTip.root->setPosition({kWidth, kHeight, 0});

    // Without a loader the tips still work; only its flag and sound are left out.
    if (Loading* loading = findLoader(world())) {
        loading->LevelLoaded = true;
        engine::playSound(loading->object());
    } else {
        log("Null Loader");
    }
}

void TutorialController::update() {
    // Changing ShowTip makes this run once, and also stops a camera tip that is still fading from
    // calling up the focus tip.
    if (beenFocused && ShowTip == "Camera") {
        ShowTip = "Hint";
        CameraTip.root->setActive(false);
    }
    if (input().keyHeld(engine::Key::Up)) ShowFocusTip();
    if (input().keyHeld(engine::Key::Down)) HideFocusTip();
    followFocusTarget();
    adviseInCloseUp();
}

void TutorialController::followFocusTarget() {
    // The target stands in the world and the tip on the screen, so the position is converted anew
    // on each update as the camera moves.
    if (target) FocusTip.root->setPosition(world().mainCamera().worldToScreen(target->position()));

    const bool away = !FocusTip.root->isActive() || beenFocused;
    // f_tip_show holds the last value of away, so it is true for a hidden tip. A fade starts only
    // when the value changes, not on every update.
    if (away == f_tip_show) return;
    f_tip_show = away;
    away ? HideFocusTip() : ShowFocusTip();
}

void TutorialController::adviseInCloseUp() {
    // Each update in which the carpet waits queues another call. ShowHintTip asks carpetWaits
    // again, so a call that comes due after the tip is on, the carpet is dragged or the focus has
    // moved does nothing.
    if (carpetWaits()) callAfter(5, &Self::ShowHintTip);
    if (CurrentFocus == "focus_carpet" && carpDragged) {
        if (UnlockTip.isOn()) hide(UnlockTip);
        if (!UnfocusTip.isOn()) {
            // The root goes off at once instead of waiting for the fade that hide has begun,
            // because the unfocus tip comes in now.
            UnlockTip.root->setActive(false);
            show(UnfocusTip);
        }
    }
    if (CurrentFocus == "focus_handle" && !carpDragged && !UnfocusTip.isOn()) show(UnfocusTip);
    if (CurrentFocus.empty() && InvTip.isOn()) HideInvTip();
}

bool TutorialController::carpetWaits() const {
    return CurrentFocus == "focus_carpet" && !carpDragged && !UnlockTip.isOn();
}

void TutorialController::CallTipCameraMove() {
    if (ShowTip != "Camera") return;
    CameraTip.root->setActive(true);
    // The fade-in takes about half a second, up to 0.5 at one per second, and the tip then stands
    // for 3.5 more before it starts to leave.
    run(fadeIn(CameraTip, [this] { callAfter(3.5f, &Self::HideCameraMoveTip); }));
}

void TutorialController::HideCameraMoveTip() {
    run(fadeOut(CameraTip, [this] {
        CameraTip.root->setActive(false);
        // The player may have focused on something during the fade; ShowTip is then "Hint", and
        // the focus tip is no longer needed.
        if (ShowTip == "Camera") CallFocusTip();
    }));
}

void TutorialController::CallFocusTip() { show(FocusTip); }

void TutorialController::ShowFocusTip() { run(fadeIn(FocusTip)); }

void TutorialController::HideFocusTip() {
    run(fadeOut(FocusTip, [this] {
        // Before the first focus the root stays active, because followFocusTarget takes an
        // inactive root to mean that the tip is away.
        if (beenFocused) FocusTip.root->setActive(false);
    }));
}

void TutorialController::ShowHintTip() {
    if (carpetWaits()) show(UnlockTip);
}

void TutorialController::HideUnfocusTip() {
    // A fade-out starts from the full tip alpha, so it is run only for tips that are on.
    if (UnfocusTip.isOn()) hide(UnfocusTip);
    if (UnlockTip.isOn()) hide(UnlockTip);
}

void TutorialController::CallInvTip() {
    if (invTipActive) show(InvTip);
}

void TutorialController::HideInvTip() { hide(InvTip); }

void TutorialController::show(const Tip& tip) {
    tip.root->setActive(true);
    run(fadeIn(tip));
}

void TutorialController::hide(const Tip& tip) {
    // The completion runs frames after this call has returned, so it keeps its own copy of the
    // root.
    run(fadeOut(tip, [root = tip.root] { root->setActive(false); }));
}

// The tip and the completion are taken by value, because a coroutine outlives the call that
// started it and references could dangle across its waits.
engine::Routine TutorialController::fadeIn(Tip tip, std::function<void()> done) {
    for (float alpha = 0; alpha <= kTipAlpha; alpha += frameTime()) {
        tip.tint(alpha);
        co_await engine::nextFrame;
    }
    if (done) done();
}

engine::Routine TutorialController::fadeOut(Tip tip, std::function<void()> done) {
    for (float alpha = kTipAlpha; alpha >= 0; alpha -= frameTime()) {
        tip.tint(alpha);
        co_await engine::nextFrame;
    }
    // Called without a test, unlike in fadeIn, so a fade-out must be given a completion: an empty
    // std::function throws when called.
    done();
}

}  // namespace shell

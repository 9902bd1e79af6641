/*
 * Shows the earned hint and the no-video message in the same text, MainHint. AdDenied puts the
 * message up for 3.5 seconds, and HideDenied then brings back the label held in CachedText.
 */
#include "shell/HintController.h"

#include "engine/data/Registration.h"
#include "localisation/LabelLiteral.h"
#include "localisation/MultiLangTextBase.h"

namespace shell {

constexpr int kNoVideoLabel = 92_label;

const engine::Registration<HintController> kHintController("HintController");

void HintController::describe(engine::Schema<HintController>& schema) {
    schema.field("ShowHint", &HintController::ShowHint)
        .field("MainHint", &HintController::MainHint)
        .field("HintText", &HintController::HintText)
        .watch("CachedText", &HintController::CachedText)
        .watch("showDenied", &HintController::showDenied);
}

void HintController::GetHint(int) {
    HintText->color = engine::kWhite;
    say(ShowHint, engine::kWhite);
    // If the no-video message is still due to be taken down, HideDenied then restores this hint
    // and not the older label.
    CachedText = ShowHint;
}

void HintController::AdDenied() {
    // A second call while the message is up would cache the message itself as the label to
    // restore.
    if (showDenied) return;
    CachedText = Ostrevel::labelOf(MainHint->object());
    say(kNoVideoLabel, engine::kYellow);
    callAfter(3.5f, &HintController::HideDenied);
    showDenied = true;
}

void HintController::HideDenied() {
    say(CachedText, engine::kWhite);
    showDenied = false;
}

void HintController::HintAvailability(bool Available) {
    HintText->color = Available ? engine::kGreen : engine::kWhite;
}

void HintController::say(int label, engine::Color color) const {
    MainHint->color = color;
    Ostrevel::setLabel(MainHint->object(), label);
}

}  // namespace shell

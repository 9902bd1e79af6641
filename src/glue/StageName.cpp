/*
 * Puts the room's label in the gui's stage caption, waits until the curtain is no longer enabled,
 * and then books the caption's hiding.
 */
#include "glue/StageName.h"

#include "engine/data/Registration.h"
#include "localisation/LabelCheck.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/Curtain.h"
#include "shell/ImageFade.h"

namespace glue {

constexpr float kShownSeconds = 1.5f;

const engine::Registration<StageName> kStageName("StageName");

void StageName::describe(engine::Schema<StageName>& schema) {
    schema.custom("labelID", [](StageName& self, const engine::Node& node, engine::Reading& reading) {
        self.labelID = Ostrevel::readLabelId(node, reading);
    });
}

engine::Routine StageName::announce() {
    shell::ImageFade& gui = shell::gui(world());
    Ostrevel::setLabel(gui.stageInfo->object(), labelID);
    // The caption and its backing belong to the gui, so their colours are set anew, whatever an
    // earlier use left there.
    gui.stageInfo->color = engine::kWhite;
    gui.stageInfo->setEnabled(true);
    gui.stageFade->color = engine::kBlack;
    gui.stageFade->setEnabled(true);

    while (shell::curtain(world()).enabled()) co_await engine::nextFrame;
    // Counted from the end of the curtain, so a slow entrance does not shorten the time.
    gui.callAfter(kShownSeconds, &shell::ImageFade::HideStageInfo);
}

}  // namespace glue

/*
 * Closes the clue overlay and brings the HUD back, reversing DragAndDrop::ShowHint.
 */
#include "shell/HideHints.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"

namespace shell {

const engine::Registration<HideHints> kHideHints("HideHints");

void HideHints::describe(engine::Schema<HideHints>& schema) {
    schema.required("Paper", &HideHints::Paper)
        .required("Scroll", &HideHints::Scroll)
        .required("Sheet", &HideHints::Sheet)
        .required("UIHolder", &HideHints::UIHolder)
        .method("Hide", &HideHints::Hide);
}

void HideHints::Hide() {
    UIHolder->setActive(true);
    // All three go off, whichever was open; otherwise the next clue would appear together with the
    // last one.
    for (const auto& picture : {Scroll, Paper, Sheet}) picture->setActive(false);
    object().setActive(false);
}

void HideHints::update() {
    if (input().keyPressed(engine::Key::Back)) Hide();
}

}  // namespace shell

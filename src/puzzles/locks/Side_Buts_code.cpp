/*
 * Follows a sequence of side buttons and prepares the chest once it is complete. Presses go
 * through enterStepwise(), so bcnt reaches the length of the code only when each step was right,
 * and the next update() then runs CheckCode(). While keyPadActive is off, the keys move and sound
 * but do not count.
 */
#include "puzzles/locks/Side_Buts_code.h"

#include "boxlevels/Level_eb2.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "localisation/LabelLiteral.h"
#include "puzzles/mechanics/PickTappedObject.h"
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {
namespace {

constexpr PressTween kKeyStroke{.property = PressTween::Property::WorldPosition,
                                .pressed = {.x = -1.10815f},
                                .rest = {.x = -1.1581f},
                                .time = 0.1f,
                                .ease = "easeInOutQuad"};

}  // namespace

const engine::Registration<Side_Buts_code> kSide_Buts_code("Side_Buts_code");

void Side_Buts_code::describe(engine::Schema<Side_Buts_code>& schema) {
    using S = Side_Buts_code;
    describeCode(schema);
    schema.required("Box", &S::Box).required("Buttons", &S::Buttons).field("batHolder", &S::batHolder);
    schema.watch("codeEntered", &S::codeEntered);
    schema.method("callKeyPad", &S::callKeyPad).method("switchLocks", &S::switchLocks);
}

// Once the code is in, the keys sink behind their doors: no stroke may bring one out again.
void Side_Buts_code::update() {
    // Comes before the tap is handled, so a key tapped in the same update as the acceptance is
    // already ignored.
    if (!codeEntered && bcnt == std::ssize(code)) CheckCode();
    engine::SceneObject* tapped = pickTappedObject(world());
    if (!codeEntered && tapped && tapped->tag() == "buts") AnimBut(*tapped);
}

void Side_Buts_code::AnimBut(engine::SceneObject& key) {
    if (ButState != 0) return;
    // Made of two separate strokes so that codeEntered is read again once the key is down. If the
    // code has been accepted in the meantime, the last key is not sent back to its rest position.
    kKeyStroke.stroke(*this, key, kKeyStroke.pressed, [this, key = Object(key)] {
        if (!codeEntered) kKeyStroke.stroke(*this, *key, kKeyStroke.rest);
    });
    engine::playSound(*Buttons);
    if (keyPadActive) enterStepwise(key.name());
}

void Side_Buts_code::CheckCode() {
    if (!codeMatches()) return clearCode();
    log("Done");
    auto& chest = Box->get<boxlevels::Level_eb2>();
    chest.boxPreOpened = true;
    chest.RestoreButs();
    chest.SendHint(75_label);
    codeEntered = true;
    chest.unFocus();
}

// CheckCode() does not call this, so the holder's 5.1-second move starts apart from the acceptance
// of the code.
void Side_Buts_code::switchLocks() {
    tween(*batHolder).moveTo({.y = 2.747f}).time(5.1f).ease("easeInOutQuad");
}

}  // namespace puzzles

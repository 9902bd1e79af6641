/*
 * Raises one tab for each accepted press, collects the letters in code, and compares them with
 * activeCode when the sixth tab is up. Tween callbacks drive the sequence: the button travels back
 * and frees butAnimated, while the tab calls TabWork(), which opens the secret place or drops the
 * tabs for a new try.
 */
#include "puzzles/locks/RomePad.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Sprite.h"
#include "rooms/Door_D0.h"

namespace puzzles {
namespace {

constexpr int kCodeLength = 6;
constexpr float kStroke = 0.25f;

/// In the order of `symbols`.
constexpr struct {
    std::string_view button;
    char letter;
} kNumerals[] = {{"but1", 'I'}, {"but2", 'V'}, {"but3", 'X'}, {"but0", 'L'},
                 {"but6", 'C'}, {"but4", 'D'}, {"but5", 'M'}};

}  // namespace

const engine::Registration<RomePad> kRomePad("RomePad");

void RomePad::describe(engine::Schema<RomePad>& schema) {
    schema.required("tabs", &RomePad::tabs).required("symbols", &RomePad::symbols);
    schema.required("SecretPlace", &RomePad::SecretPlace)
        .required("FocusSecretPlace", &RomePad::FocusSecretPlace);
    schema.required("activeCode", &RomePad::activeCode);
    schema.watch("code", &RomePad::code).watch("butAnimated", &RomePad::butAnimated);
    schema.watch("tabAnimated", &RomePad::tabAnimated).method("ButtonPress", &RomePad::ButtonPress);
}

void RomePad::ButtonPress(engine::SceneObject& button) {
    // After a right code bcnt stays at 6, which keeps the pad locked; after a wrong one dropTabs()
    // sets it back to 0.
    if (bcnt >= kCodeLength || butAnimated || tabAnimated) return;
    engine::playSound(object());
    engine::SceneObject& tab = *tabs.at(bcnt++);
    for (std::size_t i = 0; i < std::size(kNumerals); ++i) {
        if (kNumerals[i].button != button.name()) continue;
        // One index serves both tables: but3 is entry 2, so it shows symbols[2] and adds an X.
        tab.child(0).get<engine::Sprite>().picture = symbols.at(i);
        code += kNumerals[i].letter;
    }
    // Stays set for two strokes, half a second in all: the button's way in and its way back.
    butAnimated = true;
    tween(button).moveTo({.z = -0.06f}).local().time(kStroke).then([this, key = Object(button)] {
        ButtonRelease(*key);
    });
    tween(tab).moveTo({.y = 2.53f}).local().time(kStroke).then(&RomePad::TabWork);
}

void RomePad::ButtonRelease(engine::SceneObject& button) {
    tween(button).moveTo({.z = 0}).local().time(kStroke).then(&RomePad::butCheck);
}

void RomePad::TabWork() {
    if (bcnt != kCodeLength) return;
    if (code == activeCode) {
        openSecretPlace();
    } else {
        dropTabs();
    }
}

void RomePad::openSecretPlace() {
    tween(*SecretPlace).moveTo({.z = -0.343f}).local().time(kStroke).delay(1).then(&RomePad::tabCheck);
    FocusSecretPlace->setActive(true);
    auto& room = named("D0").get<rooms::Door_D0>();
    room.codeEntered = true;
    room.HintControl();
    engine::playSound(*SecretPlace);
    log("Code_Activated");
}

void RomePad::dropTabs() {
    // Set while butAnimated still holds, as TabWork() runs after one stroke and the button needs
    // two, so no press can slip in between the flags. It lasts about 1.25 seconds: a second's
    // delay and the fall.
    tabAnimated = true;
    for (const Object& tab : tabs) {
        tween(*tab).moveTo({.y = 1.59f}).local().time(kStroke).delay(1).then(&RomePad::tabCheck);
    }
    // The count restarts while the tabs are still up, and tabAnimated is what keeps a new press
    // from raising a tab that is about to fall.
    bcnt = 0;
    code.clear();
}

}  // namespace puzzles

/*
 * Turns taps on tagged gems into steps of an ordered code, and rotates the cog holder at the last
 * right one. No separate flag records the success: the full entry in CodeBuffer does.
 */
#include "puzzles/locks/GemPuzzleScr.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/PickTappedObject.h"
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {
namespace {

constexpr PressTween kGemStroke{.property = PressTween::Property::WorldPosition,
                                .pressed = {.x = -2.574f},
                                .rest = {.x = -2.6f},
                                .time = 0.1f,
                                .ease = "easeInOutQuad"};

}  // namespace

const engine::Registration<GemPuzzleScr> kGemPuzzleScr("GemPuzzleScr");

void GemPuzzleScr::describe(engine::Schema<GemPuzzleScr>& schema) {
    describeCode(schema);
    schema.required("Buttons", &GemPuzzleScr::Buttons).required("cogHolder", &GemPuzzleScr::cogHolder);
}

void GemPuzzleScr::update() {
    engine::SceneObject* tapped = pickTappedObject(world());
    if (tapped && tapped->tag() == "gembuts") AnimBut(*tapped);
}

void GemPuzzleScr::AnimBut(engine::SceneObject& key) {
    if (ButState != 0) return;
    kGemStroke.press(*this, key);
    engine::playSound(*Buttons);
    // The full entry has to stay. Another enterStepwise() would find no free slot and clear it,
    // and the puzzle could be solved again.
    if (codeMatches()) return;  // Once it is open, the gems only move.
    // A wrong gem is not kept as a new first step: for the order A, B, pressing A, A, B fails,
    // since the second A clears the entry and B is then compared with slot 0.
    if (enterStepwise(key.name()) && codeMatches()) switchLocks();
}

void GemPuzzleScr::switchLocks() {
    log("Done");
    tween(*cogHolder).rotateTo({.z = 270}).time(2).ease("easeInOutQuad");
}

}  // namespace puzzles

/*
 * Lifts a bolt as its key is wound, and frees the drawer once countTurn returns true. The turn is
 * counted before the check for a held key, so it is counted even on an update that ends in letGo.
 * Blocked input lets go of the key even while it is held.
 */
#include "puzzles/dials/HexBoltScript.h"

#include <cmath>

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/Coordinate.h"
#include "puzzles/mechanics/InputBlocked.h"

namespace puzzles {
namespace {

constexpr float kDegreesPerUnitOfRise = 120000;
constexpr float kDegreesPerClick = 60;

}  // namespace

const engine::Registration<HexBoltScript> kHexBoltScript("HexBoltScript");

void HexBoltScript::describe(engine::Schema<HexBoltScript>& schema) {
    describeDial(schema);
    schema.required("HitArea", &HexBoltScript::HitArea).required("FinalBox", &HexBoltScript::FinalBox);
    schema.method("RotOnDeg", &HexBoltScript::RotOnDeg);
}

void HexBoltScript::update() {
    const float before = rotationDegreeCount;
    if (countTurn()) unlock();
    if (!isHeld() || inputBlocked(world())) return letGo();
    if (!LockOpened) {
        HitArea->setEnabled(true);
        engine::setBoxCollider(*disc, false);
        // Wound right back, it stands at its start again rather than a hair above it.
        if (rotationDegreeCount != before) rise(before);
    }
    followPointer();
}

void HexBoltScript::unlock() {
    HitArea->setEnabled(false);
    FinalBox->setEnabled(true);
    FinalBox->object().send("UnlockBox");
    engine::playSound(*disc);
    log("LockOpened");
}

void HexBoltScript::rise(float fromCount) {
    // The height is worked out from the start and the whole count, not added up step by step, so
    // it cannot drift. The full 1800 degrees lift it by 0.015.
    setValue(*disc, Coordinate::LocalY, hexStartY + rotationDegreeCount / kDegreesPerUnitOfRise);
    // A step from 55 to 65 goes from notch 0 to notch 1 and clicks; winding back over 60 clicks
    // too. floor also keeps -5 and 5 in different notches, where plain truncation would put both
    // in 0.
    if (std::floor(fromCount / kDegreesPerClick) != std::floor(rotationDegreeCount / kDegreesPerClick)) {
        engine::playSound(object());
    }
}

}  // namespace puzzles

/*
 * Lets the player light lamps two at a time and judges each two by the colour words in their
 * object names. A tap passes from update() through AnimBut(), which fills `firstBut` and then
 * `secBut`, to checkCombo(), which either counts the pair or leaves it for returnNullColor() to
 * undo a second later. `waiter` holds off taps meanwhile. The display spheres are darkened by a
 * separate chain of delayed calls.
 */
#include "puzzles/grids/GlowLampsPuz.h"

#include <algorithm>

#include "boxlevels/Level_5.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "localisation/LabelLiteral.h"
#include "puzzles/keypads/keypadPuzzleScr.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "puzzles/mechanics/PickTappedObject.h"

namespace puzzles {
namespace {

// Ties a word in a lamp's name to an index into `mats`. The index for each of the five pairs must
// occur once in the table below, because setColorMat() uses the search result without testing for
// a miss.
struct Colour {
    std::string_view word;
    std::size_t material;

    bool isIn(const std::string& name) const { return name.find(word) != std::string::npos; }
};

/// In the order in which a pair is judged.
constexpr Colour kColours[] = {
    {"RedGlow", 3}, {"GreenGlow", 1}, {"BlueGlow", 0}, {"YellowGlow", 2}, {"VioletGlow", 4}};

constexpr std::string_view kSphereRows[][4] = {
    {"SphereR", "SphereR2", "SphereB", "SphereG"},
    {"SphereW", "SphereW2", "SphereY", "SphereO"},
    {"SphereV", "SphereG2", "SphereI", "SphereV2"},
    {"SphereY2", "SphereO2", "SphereB2", "SphereI2"},
};

}  // namespace

const engine::Registration<GlowLampsPuz> kGlowLampsPuz("GlowLampsPuz");

void GlowLampsPuz::describe(engine::Schema<GlowLampsPuz>& schema) {
    using S = GlowLampsPuz;
    schema.required("box", &S::box).required("buts", &S::buts).required("mats", &S::mats);
    schema.required("LampSound", &S::LampSound).required("PowerOffS", &S::PowerOffS);
    schema.required("keyPad", &S::keyPad).field("platform", &S::platform).field("cellIn", &S::cellIn);
    schema.watch("firstBut", &S::firstBut).watch("secBut", &S::secBut).watch("waiter", &S::waiter);
    schema.watch("questCount", &S::questCount).watch("completed", &S::completed);
    schema.method("movePlatform", &S::movePlatform);
    // Each name enters the chain at its own row: "switchColors2" darkens row 2 at once and row 3 a
    // second later.
    schema.method("switchColors", &S::switchColors<0>).method("switchColors1", &S::switchColors<1>);
    schema.method("switchColors2", &S::switchColors<2>).method("switchColors3", &S::switchColors<3>);
}

void GlowLampsPuz::update() {
    if (waiter || !cellIn) return;
    engine::SceneObject* tapped = pickTappedObject(world());
    if (!tapped || tapped->tag() != "gembuts") return;
    AnimBut(*tapped);
    engine::playSound(*LampSound);
}

void GlowLampsPuz::AnimBut(engine::SceneObject& lamp) {
    if (secBut != kNoLamp) return;
    (firstBut == kNoLamp ? firstBut : secBut) = lamp.name();
    // The collider stays off for a found pair; returnNullColor() turns it on again for two that
    // differ.
    lamp.get<engine::SphereCollider>().setEnabled(false);
    setColorMat(lamp);
    if (secBut != kNoLamp) checkCombo();
}

void GlowLampsPuz::setColorMat(engine::SceneObject& lamp) {
    IndicatorLamp{.intensity = 1}.showOn(lamp);
    // The first word found, in the order of the materials.
    for (std::size_t material = 0; material < kPairs; ++material) {
        // Looks up the colour that owns this material, then tests its word: a name with "RedGlow"
        // fails for 0, 1 and 2 and gets `mats[3]`.
        if (std::ranges::find(kColours, material, &Colour::material)->isIn(lamp.name())) {
            return IndicatorLamp{.material = mats[material]}.showOn(lamp);
        }
    }
}

void GlowLampsPuz::checkCombo() {
    // The loop goes on after a match, so colours still unsolved later in the table set `waiter`
    // and schedule a call too. Two lamps that differ in a new game schedule five calls.
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        if (kColours[pair].isIn(firstBut) && kColours[pair].isIn(secBut)) {
            questSolved[pair] = true;
            firstBut = secBut = kNoLamp;
            ++questCount;
            waiter = false;
        } else if (!questSolved[pair]) {
            waiter = true;
            callAfter(1, &GlowLampsPuz::returnNullColor);
        }
    }
    if (questCount != kPairs) return;
    log("memoryOK");
    completed = true;
    engine::playSound(object());
    keyPad->callKeyPad();
    box->SendHint(77_label);
}

void GlowLampsPuz::returnNullColor() {
    waiter = false;
    // Several calls can be pending for one pair. The first clears the names, and the rest must
    // stop here, or they would look up an object called "NULL".
    if (secBut == kNoLamp) return;
    for (const std::string& name : {firstBut, secBut}) {
        darken(named(name));
        named(name).get<engine::SphereCollider>().setEnabled(true);
    }
    firstBut = secBut = kNoLamp;
}

void GlowLampsPuz::darken(engine::SceneObject& lamp) {
    IndicatorLamp{.material = mats.back(), .intensity = 0}.showOn(lamp);
}

// Leaves `questSolved`, `questCount` and the lamps' colliders as they are.
void GlowLampsPuz::PowerOff() {
    for (const Object& lamp : buts) darken(*lamp);
    engine::playSound(*PowerOffS);
    keyPad->PowerOff();
}

void GlowLampsPuz::movePlatform() { platform->get<engine::Animation>().play(); }

// Row 0 calls row 1 after a second, and so on, so the whole display takes three seconds. The `if
// constexpr` ends the chain at the last row, where a further instantiation would index past the
// table.
template <std::size_t Row>
void GlowLampsPuz::switchColors() {
    for (const std::string_view name : kSphereRows[Row])
        IndicatorLamp{.material = mats.back()}.showOn(named(name));
    if constexpr (Row + 1 < std::size(kSphereRows)) callAfter(1, &GlowLampsPuz::switchColors<Row + 1>);
}

}  // namespace puzzles

/*
 * Lets a drag aim a mirror, follows its beam to the first solid thing, and opens a door once the
 * right glyphs are pressed. Holding the beam on the receiver lets the countdown in `TestLights`
 * run out, which lights the glyphs and makes them pressable. A beam that lands elsewhere undoes
 * all of that, including a code half entered. The right code leads through `finish`, `DoorOpen`
 * and `GameOver`, each starting the next by a timer or a tween.
 */
#include "puzzles/beams/MirrorRefl.h"

#include <algorithm>

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "rooms/Door_DM0.h"
#include "shell/ImageFade.h"

namespace puzzles {

const engine::Registration<MirrorRefl> kMirrorRefl("MirrorRefl");

void MirrorRefl::describe(engine::Schema<MirrorRefl>& schema) {
    using S = MirrorRefl;
    describeDrag(schema, "minY", "maxY");
    describeTravel(schema, "minX", "maxX", &S::tilt_);
    schema.required("Mirror", &S::Mirror).required("zaec", &S::zaec).required("Arc", &S::Arc);
    schema.required("Door", &S::Door).required("glyphs", &S::glyphs).required("colorMats", &S::colorMats);
    schema.required("rightCode", &S::rightCode).watch("CurrentCode", &S::CurrentCode);
    schema.method("GlyphPress", &S::GlyphPress);
}

void MirrorRefl::onDrag() {
    const engine::Vec2 change = takeMovement() / -100.f;
    const auto turn = [](engine::SceneObject& part, Coordinate number, float by, Travel bounds) {
        // The clamp needs its lower bound first, whichever way round the two limits were entered.
        const auto [low, high] = bounds.ordered();
        setValue(part, number, engine::clamp(puzzles::valueOf(part, number) + by, low, high));
    };
    // Sideways movement turns this object about Y, and upward or downward movement tilts the
    // mirror about X. Because of the negative divisor, a movement of 50 changes the number by
    // -0.5.
    turn(object(), Coordinate::TurnY, change.x, travel);
    turn(*Mirror, Coordinate::TurnX, change.y, tilt_);
}

void MirrorRefl::update() {
    // A frozen room has nothing to hit, so a panel costs the player no progress.
    const auto hits = world().physics().castAll({Mirror->position(), Mirror->forward()}, 100);
    // Focus spots and slots are not there to be seen, and stop no light.
    const auto hit = std::ranges::find_if(hits, [](const engine::Hit& h) { return !h.collider->trigger; });
    // A beam that hits nothing leaves the light spot, the countdown and the code as they were;
    // only a hit on something else resets them.
    if (hit == hits.end()) return;
    zaec->setPosition(hit->point);
    const bool received = hit->object->name() == "light_receiver";
    lightTesting.update(*this, received, [this] { return TestLights(); });
    if (received) return;
    // The countdown is stopped first, or it could still light the glyphs after the beam has left
    // the receiver.
    stopRoutines();
    CurrentCode.clear();
    for (const Object& glyph : glyphs) {
        showGlyph(*glyph, false);
        engine::setBoxCollider(*glyph, false);
    }
}

engine::Routine MirrorRefl::TestLights() {
    // The current frame's time is taken off at once. With frames of one second, `rest` runs
    // through 2, 1 and 0, which makes three waits.
    for (float rest = 3 - frameTime(); rest >= 0; rest -= frameTime()) co_await engine::nextFrame;
    for (const Object& glyph : glyphs) {
        showGlyph(*glyph, true);
        engine::setBoxCollider(*glyph, true);
    }
    engine::playSound(*Arc);
    named("DM0").get<rooms::Door_DM0>().SendHint();
    log("3 secs expiried");
}

void MirrorRefl::showGlyph(const engine::SceneObject& glyph, bool lit) const {
    // `lit` serves as the index: entry 0 of `colorMats` is the dark material and entry 1 the lit
    // one.
    IndicatorLamp{.material = colorMats.at(lit), .intensity = lit ? 0.25f : 0.f}.showOn(glyph);
}

void MirrorRefl::GlyphPress(engine::SceneObject& glyph) {
    showGlyph(glyph, false);
    // A glyph pressed again is not added again: pressing "a", "a" and "b" gives "ab". The right
    // code can therefore not repeat a glyph.
    if (CurrentCode.find(glyph.name()) == std::string::npos) CurrentCode += glyph.name();
    // The code is judged only at full length, so a wrong glyph early on is not given away. A wrong
    // code is cleared, and the glyphs light up again after another countdown.
    if (CurrentCode.size() != rightCode.size()) return;
    if (CurrentCode == rightCode) return finish();
    CurrentCode.clear();
    run(TestLights());
}

void MirrorRefl::finish() {
    // A countdown left from a wrong entry would hand the glyphs back to the pointer.
    stopRoutines();
    // The door starts after 2 seconds and moves for 5.5, so the end screen is asked for about 7.5
    // seconds after the last glyph.
    callAfter(2, &MirrorRefl::DoorOpen);
    camera::VeskOrbitCam& orbit = camera::orbitCamera(world());
    // The door is to open in the overview, even if it was framed from another close-up.
    orbit.PrevFocus.clear();
    orbit.unFocusCamera();
    orbit.LevelEnd(true);
    shell::gui(world()).suspendPlay("GAMEOVER");
}

void MirrorRefl::DoorOpen() {
    tween(*Door).moveTo({.z = 1.828f}).local().time(5.5f).then(&MirrorRefl::GameOver);
    engine::playSound(*Door);
}

void MirrorRefl::GameOver() { shell::gui(world()).OnButtonClick("GAMEOVER"); }

}  // namespace puzzles

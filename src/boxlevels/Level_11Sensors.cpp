/*
 * Reads a nine-step code from sensors touched in order. SensButtonIn compares each touch with
 * valid_code at num; a right one fades to its lit face and is counted when the fade ends, while a
 * wrong one goes to refuse, which starts the code again. The ninth step opens the cover. animBut
 * keeps touches out while faces change.
 */
#include "boxlevels/Level_11.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace boxlevels {

void Level_11::describeSensors(engine::Schema<Level_11>& schema) {
    using S = Level_11;
    schema.required("MainPad", &S::MainPad).required("valid_code", &S::valid_code);
    schema.watch("num", &S::num).watch("animBut", &S::animBut).method("SetCode", &S::SetCode);
    schema.method("SensButtonIn", &S::SensButtonIn).method("SensButtonOut", &S::SensButtonOut);
}

void Level_11::SensButtonIn(engine::SceneObject& but) {
    // The second test also keeps num inside the arrays, whose last index is 8.
    if (animBut || num == kSteps) return;
    animBut = true;
    engine::playSound(*MainPad);
    // The digit is the fourth character of the object's name: "abc7" would give 7. A shorter name
    // makes at() throw.
    code[num] = but.name().at(3) - '0';
    validInput = code[num] == valid_code[num];
    if (validInput) {
        codeButs[num] = but;
        run(fadeSensor(but, Face::Goes, Face::Comes, [this, step = num] { countStep(step); }));
        run(fadeSensor(lastButton, Face::ComesAtFirstStep, Face::Goes));
    } else {
        refuse(but);
    }
    lastButton = lastButton == Object(but) ? nullptr : &but;
}

void Level_11::refuse(engine::SceneObject& but) {
    if (num == 0) {
        if (lastButton != Object(but)) run(fadeSensor(but, Face::Goes, Face::Comes));
        run(fadeSensor(lastButton, Face::ComesAtFirstStep, Face::Goes));
    } else {
        // Entries beyond the accepted steps are null, and fadeSensor returns at once for them.
        for (const Object& accepted : codeButs) run(fadeSensor(accepted, Face::Comes, Face::Unchanged));
        run(fadeSensor(lastButton, Face::Unchanged, Face::Goes, [this] { lastButton = nullptr; }));
    }
    num = 0;
    code = {};
    codeButs = {};
}

// Fades may overlap, so each counts only the step for which it began.
void Level_11::countStep(int step) {
    // num grows only if the first two tests let it, since || stops early. On the last step 8
    // becomes 9, and the cover opens.
    if (!validInput || num != step || ++num < kSteps) return;
    unFocus();
    callAfter(1, &Level_11::OpenPageOne);
}

void Level_11::SensButtonOut(engine::SceneObject& but) {
    run(fadeSensor(but, Face::ComesAtFirstStep, Face::Goes));
}

engine::Routine Level_11::fadeSensor(Object but, Face plain, Face lit, std::function<void()> then) {
    if (!but) co_return;
    for (float share = 0; share < 1; share += frameTime()) {
        for (const int child : {0, 1}) {
            // ComesAtFirstStep looks at num on each frame: at 0 the sensor left behind is not part
            // of the code and gets its plain face back, while later its plain face stays
            // dissolved.
            const Face face = child == 0 ? plain : lit;
            if (face == Face::Unchanged || (face == Face::ComesAtFirstStep && num != 0)) continue;
            but->child(child).get<engine::Sprite>().disintegration = face == Face::Goes ? share : 1 - share;
        }
        co_await engine::nextFrame;
    }
    // Runs before touches are let in again, so countStep has raised num by the next one.
    if (then) then();
    animBut = false;
}

// A way of entering the code that lights no sensor and opens nothing.
void Level_11::SetCode(int value) {
    if (num < kSteps && code[num] == 0) code[num++] = value;
    if (num < kSteps) return;
    log(code == valid_code ? "Done" : "Not Correct");
    if (code != valid_code) code = {};
    num = 0;
}

}  // namespace boxlevels

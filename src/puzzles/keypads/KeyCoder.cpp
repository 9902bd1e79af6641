/*
 * Collects named key presses in a fixed row of slots and compares them with the password when
 * butEnter is pressed. update() keeps the first slots of the code in step with pass, while presses
 * fill inputCode through CodeBuffer and add stars to PassField. A match swaps the laptop's
 * screens, informs the room and opens the box, as far as each is there; a mismatch empties the
 * entry.
 */
#include "puzzles/keypads/KeyCoder.h"

#include <algorithm>

#include "boxlevels/Level_sb2.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/TextMesh.h"
#include "puzzles/keypads/LaptopScript.h"
#include "puzzles/mechanics/PressTween.h"
#include "rooms/Door_L7.h"

namespace puzzles {
namespace {

constexpr std::size_t kPassLength = 4;
/// The entry is longer than the password, so that its length is no clue.
constexpr std::size_t kSlots = 8;
/// What an empty slot holds, in the entry and in the code beyond the password.
constexpr std::string_view kEmpty = "null";

constexpr PressTween kKeyStroke{.property = PressTween::Property::Scale,
                                .pressed = {.x = 0.0015f, .y = 0.0015f},
                                .rest = {.x = 0.002f, .y = 0.002f},
                                .time = 0.1f};

}  // namespace

const engine::Registration<KeyCoder> kKeyCoder("KeyCoder");

void KeyCoder::describe(engine::Schema<KeyCoder>& schema) {
    describeCode(schema);
    schema.field("pass", &KeyCoder::pass).field("Laptop", &KeyCoder::Laptop);
    schema.required("PassField", &KeyCoder::PassField).required("Door", &KeyCoder::Door);
    schema.field("Box", &KeyCoder::Box).field("buts", &KeyCoder::buts);
    schema.method("AnimBut", &KeyCoder::AnimBut);
    schema.check([](KeyCoder& pad, const engine::Node&) {
        // The password's own slots stay unlike an empty one until the password is known.
        pad.code.resize(kSlots);
        pad.inputCode.resize(kSlots);
        // The same filler on both sides lets the rows be compared whole: four digits leave slots 4
        // to 7 at "null" in each, while a fifth digit overwrites slot 4 and spoils the match.
        for (std::size_t i = kPassLength; i < kSlots; ++i) {
            if (pad.code[i].empty()) pad.code[i] = kEmpty;
        }
        for (std::string& slot : pad.inputCode) {
            if (slot.empty()) slot = kEmpty;
        }
    });
}

void KeyCoder::update() {
    // A shorter pass leaves the code as it was. "0907" becomes but0, but9, but0, but7, which are
    // names of keys; characters past the fourth are ignored.
    if (pass.size() < kPassLength) return;
    for (std::size_t i = 0; i < kPassLength; ++i) code[i] = std::string("but") + pass[i];
}

void KeyCoder::AnimBut(const std::string& name) {
    if (ButState != 0) return;
    kKeyStroke.press(*this, named(name));
    engine::playSound(*Door);
    if (name == "butErase") {
        ClearCode();
    } else if (name == "butEnter") {
        CheckCode();
    } else if (enter(name)) {
        // enter() refuses a ninth symbol, so there are never more stars than slots.
        PassField->get<engine::TextMesh>().text += '*';
    }
}

void KeyCoder::CheckCode() {
    if (!codeMatches()) return ClearCode();
    log("Done");
    if (Laptop) Laptop->get<LaptopScript>().HidePassScreen();
    if (const auto room = find("L7")) {
        auto& office = room->get<rooms::Door_L7>();
        office.laptopUnlocked = true;
        office.HintControl();
    }
    if (Box) switchLocks();
}

void KeyCoder::switchLocks() {
    Box->get<boxlevels::Level_sb2>().BoxOpen();
    for (const Object& key : buts) engine::setBoxCollider(*key, false);
}

void KeyCoder::ClearCode() {
    PassField->get<engine::TextMesh>().text.clear();
    clearCode();
    // Has to follow clearCode(), which leaves empty strings in the slots. Without the filler, four
    // right digits would not match the padded code.
    std::ranges::fill(inputCode, kEmpty);
}

}  // namespace puzzles

/*
 * Ties a two-button puzzle, a hex key and a drawer together. Each update copies the puzzle's
 * state, offers parts for the spot in focus and casts the ray that drops are judged by. A key
 * dropped on the bolt is shown there, which lets the hex spot switch on its turning area.
 */
#include "boxlevels/Level_3_1.h"

#include "engine/data/Registration.h"
#include "puzzles/locks/TwoButsPuzzle.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_2buts", {.zoom = 1.5f, .yaw = -75, .pitch = 50}},
    {"focus_hint", {.zoom = 2, .yaw = -180, .pitch = 25}},
    {"focus_final_box", {.zoom = 2, .yaw = 70, .pitch = 25}},
    {"focus_hex", {.zoom = 3, .yaw = -75, .pitch = 50}},
    {"focus_hex_keeper", {.zoom = 3, .yaw = -75, .pitch = 50}},
    {"focus_final", {.zoom = 1.5f, .yaw = 0, .pitch = 50}},
};

}  // namespace

const engine::Registration<Level_3_1> kLevel_3_1("Level_3_1");

void Level_3_1::describe(engine::Schema<Level_3_1>& schema) {
    using S = Level_3_1;
    describeShape(schema);
    schema.required("Focus2Buts", &S::Focus2Buts).required("FocusFinalBox", &S::FocusFinalBox);
    schema.required("FocusHex", &S::FocusHex).required("FocusHexKeeper", &S::FocusHexKeeper);
    schema.required("FocusFinal", &S::FocusFinal).required("TwoButsSciptKeeper", &S::TwoButsSciptKeeper);
    schema.required("lButCollider", &S::lButCollider).required("rButCollider", &S::rButCollider);
    schema.required("HexKeyCollider", &S::HexKeyCollider).required("HexKey", &S::HexKey);
    schema.required("HexAreaCollider", &S::HexAreaCollider).ignores({"FocusHint"});
    schema.watch("TwoButsSolved", &S::TwoButsSolved).watch("BoxOpened", &S::BoxOpened);
}

void Level_3_1::update() {
    copyFocus();
    // Copied afresh on each update, so the puzzle keeper owns this state and a value written here
    // from elsewhere would not last.
    TwoButsSolved = TwoButsSciptKeeper->keeperOpened;
    if (inOverview()) {
        offer({Focus2Buts, FocusHex, FocusFinalBox, FocusHexKeeper});
        HexAreaCollider->setActive(false);
        if (BoxOpened) offer({FocusFinal});
    }
    // The area is switched off in the overview and on at the hex spot, but only once the key sits
    // on the bolt. At other spots it keeps its last state.
    if (CurrentFocus == "focus_hex" && HexKey->isActive()) HexAreaCollider->setActive(true);
    offer({lButCollider, rButCollider}, CurrentFocus == "focus_2buts");
    if (TwoButsSolved) offer({HexKeyCollider});
    castDropRay();
}

void Level_3_1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_3_1::CheckItemAndSlot(const std::string& Item) {
    if (Item == "HexKey_Item" && droppedOn("Bolt")) {
        // Showing the key here is also what update() tests before it enables HexAreaCollider.
        HexKey->setActive(true);
        DisableBoxCollider(*DraggedToSlot);
        takeItem(Item);
    }
}

}  // namespace boxlevels

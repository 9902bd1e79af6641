/*
 * Runs a safe in steps: a lamp dropped on its slot changes the look of a surface and wakes the
 * scan pad, then the door comes ajar, and at last it opens. The inherited flags boxPreOpened and
 * boxOpened let update hand the player on from keypad to door to inside.
 */
#include "boxlevels/Level_sb1.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_scaner", {.zoom = 1, .yaw = 1, .pitch = 5}}, {"focus_door", {.zoom = 3, .yaw = 30, .pitch = 5}},
    {"focus_inbox", {.zoom = 2, .yaw = 30, .pitch = 5}}, {"focus_h1", {.zoom = 1.5f, .yaw = 270, .pitch = 5}},
    {"focus_h2", {.zoom = 2, .yaw = 180, .pitch = 10}},  {"focus_h3", {.zoom = 1, .yaw = 90, .pitch = 5}},
};

}  // namespace

const engine::Registration<Level_sb1> kLevel_sb1("Level_sb1");

void Level_sb1::describe(engine::Schema<Level_sb1>& schema) {
    using S = Level_sb1;
    describeBox(schema);
    schema.required("UVLight", &S::UVLight).required("UVHint", &S::UVHint);
    schema.required("uvCatcher", &S::uvCatcher).required("uv", &S::uv);
    schema.required("scan", &S::scan).required("scanOn", &S::scanOn).required("scanOff", &S::scanOff);
    schema.required("Door", &S::Door).required("Button", &S::Button).required("PaperC", &S::PaperC);
    schema.required("FocusKeypad", &S::FocusKeypad).required("FocusDoor", &S::FocusDoor);
    schema.required("FocusInbox", &S::FocusInbox).required("FocusHint1", &S::FocusHint1);
    schema.required("FocusHint2", &S::FocusHint2).required("FocusHint3", &S::FocusHint3);
    schema.method("BoxOpen", &S::BoxOpen);
}

void Level_sb1::update() {
    copyFocus();
    castDropRay();
    // The door's and the inside's spots start off in the scene, and each takes over from the one before.
    if (inOverview()) {
        // Both can be used only from close up, so the overview withdraws them; the lines at the
        // end offer them again.
        offer({Door, PaperC}, false);
        offer({FocusHint1, FocusHint2, FocusHint3, FocusKeypad});
        // The order of these blocks counts, as a later call undoes an earlier one in the same
        // frame. With both flags set, the keypad's and the door's spots end up off, and the
        // inside's stays on beside the three hints.
        if (boxPreOpened) {
            offer({FocusDoor});
            offer({FocusKeypad}, false);
        }
        if (boxOpened) {
            offer({FocusInbox});
            offer({FocusDoor}, false);
        }
    }
    const bool atDoor = CurrentFocus == "focus_door";
    if (atDoor && boxPreOpened) offer({Door});
    if ((atDoor || CurrentFocus == "focus_inbox") && boxOpened) offer({PaperC});
}

void Level_sb1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_sb1::CheckItemAndSlot(const std::string& Item) {
    if (Item != "Lamp_Item" || !droppedOn("hint2_col")) return;
    UVLight->setActive(true);
    takeItem(Item);
    scanOff->setActive(false);
    scanOn->setActive(true);
    EnableBoxCollider(*scan);
    uvCatcher->get<engine::Mesh>().setMaterial(uv);
    SendHint(79_label);
}

void Level_sb1::BoxPreOpen() {
    setDoorAjar(*Door);
    // Only the light component goes off: the UVLight object itself is not deactivated, so a lamp
    // already placed stays in view. The hint is hidden as a whole object.
    UVLight->get<engine::Light>().setEnabled(false);
    UVHint->setActive(false);
    ReleaseButton();
    engine::playSound(*Door);
}

// The target is a fixed position, not an offset, so a repeated call leaves the bolts where they
// are.
void Level_sb1::ReleaseButton() { tween(*Button).moveTo({.x = -0.6595f}).time(0.3f).ease("linear"); }

void Level_sb1::BoxOpen() { openDoor(*Door, -0.1f); }

}  // namespace boxlevels

/*
 * Gives rooms their common steps: following the camera's focus, finding what lies under the
 * pointer, framing spots from a table and using up items. castDropRay fills DraggedToSlot and
 * droppedOn later tests it, so the ray must be cast before a drop is judged.
 */
#include "rooms/shape/LevelShape.h"

#include "camera/VeskOrbitCam.h"
#include "engine/physics/Collider.h"
#include "puzzles/mechanics/PickTappedObject.h"
#include "shell/HintController.h"
#include "shell/InventoryScript.h"

namespace rooms {

void LevelShape::unFocus() { camera::orbitCamera(world()).unFocusCamera(); }

void LevelShape::EnableBoxCollider(engine::SceneObject& Obje) { engine::setBoxCollider(Obje, true); }

void LevelShape::DisableBoxCollider(engine::SceneObject& Obje) { engine::setBoxCollider(Obje, false); }

void LevelShape::copyFocus() { CurrentFocus = camera::orbitCamera(world()).CurrentFocus; }

bool LevelShape::castDropRay() {
    engine::SceneObject* hit = puzzles::objectUnderPointer(world(), engine::kEndless);
    // A miss keeps the previous hit, so droppedOn may match an object that the pointer has since
    // left.
    if (hit) DraggedToSlot = hit;
    return hit != nullptr;
}

void LevelShape::offer(std::initializer_list<Object> objects, bool on) {
    for (const Object& object : objects) engine::setBoxCollider(*object, on);
}

void LevelShape::focusByTable(engine::SceneObject& spot, std::span<const FocusRow> table) {
    CurrentFocus = spot.name();
    // The spot would otherwise keep catching taps meant for the things it covers.
    DisableBoxCollider(spot);
    camera::orbitCamera(world()).SetMinZoom(minZoom_);
    for (const FocusRow& row : table) {
        // A spot without a row is still noted but not framed, which leaves the level free to call
        // frame itself.
        if (row.spot == spot.name()) frame(spot, row.framing, row.cut);
    }
}

void LevelShape::frame(engine::SceneObject& spot, Framing framing, std::optional<CutScene> cut) {
    camera::VeskOrbitCam& orbit = camera::orbitCamera(world());
    if (cut) {
        orbit.focusOnCut(spot, framing.zoom, framing.yaw, framing.pitch, cut->seconds);
    } else {
        orbit.focusOnSide(spot, framing.zoom, framing.yaw, framing.pitch);
    }
}

bool LevelShape::droppedOn(std::string_view slot) const {
    return DraggedToSlot && DraggedToSlot->name() == slot;
}

void LevelShape::takeItem(const std::string& item) {
    DraggedItem = item;
    Inventory->get<shell::InventoryScript>().UseItemFromInventory(item);
}

void LevelShape::setHint(int label) { HintController->get<shell::HintController>().ShowHint = label; }

}  // namespace rooms

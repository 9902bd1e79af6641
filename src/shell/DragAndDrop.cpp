/*
 * Drags a slot's icon with the finger and offers its item to the active room on release. The
 * object's name serves as the item's name and also tells whether the slot is empty. Both ways out
 * of a drag, its end and the loss of the HUD, clear the drag flags and put the icon back.
 */
#include "shell/DragAndDrop.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/input/PointerEvent.h"
#include "shell/InventoryScript.h"
#include "shell/Lookup.h"

namespace shell {

const engine::Registration<DragAndDrop> kDragAndDrop("DragAndDrop");

void DragAndDrop::describe(engine::Schema<DragAndDrop>& schema) {
    schema.field("PaperHints", &DragAndDrop::PaperHints)
        .field("PaperHint", &DragAndDrop::PaperHint)
        .field("ScrollHint", &DragAndDrop::ScrollHint)
        .field("SheetHint", &DragAndDrop::SheetHint)
        .field("UIHolder", &DragAndDrop::UIHolder)
        .watch("ItemName", &DragAndDrop::ItemName)
        .method("CallNotify", &DragAndDrop::CallNotify)
        .method("ShowHint", &DragAndDrop::ShowHint);
}

// A name such as "item3" marks an empty slot, so no real item's name may contain "item".
bool DragAndDrop::isEmpty() const { return contains(ItemName(), "item"); }

void DragAndDrop::CallNotify() {
    if (!isEmpty()) inventory(world()).CallNotifyLog(ItemName());
}

void DragAndDrop::ShowHint(int id) {
    PaperHints->setActive(true);
    UIHolder->setActive(false);
    if (id == 0) PaperHint->setActive(true);
    if (id == 1) ScrollHint->setActive(true);
    if (id == 2) SheetHint->setActive(true);
}

void DragAndDrop::onPointer(const engine::PointerEvent& event) {
    using Kind = engine::PointerEvent::Kind;
    if (event.kind == Kind::Drag && !isEmpty()) {
        object().setPosition({event.position, 0});
        setDragging(true);
    } else if (event.kind == Kind::DragEnd) {
        setDragging(false);
        // The drag's end is not tested for emptiness, so a room may also be sent an empty slot's
        // name.
        if (const auto room = activeRoom(world())) room->send("CheckItemAndSlot", ItemName());
        snapBack();
    }
}

/// A cut-scene may take the HUD away in mid-drag, and the drag's end with it.
void DragAndDrop::onDisable() {
    // setDragging needs the orbit camera, so nothing is done once the world has no main camera.
    if (!dragging_ || !world().tryMainCamera()) return;
    setDragging(false);
    snapBack();
}

void DragAndDrop::setDragging(bool dragging) {
    dragging_ = dragging;
    // Both flags are written here alone in this class, which keeps them equal.
    camera::orbitCamera(world()).ItemDrag = dragging;
}

// Zero is the parent's origin, so the icon must be a child of its slot.
void DragAndDrop::snapBack() const { object().setLocalPosition(engine::Vec3{0}); }

}  // namespace shell

#pragma once

#include "engine/scene/Component.h"

namespace shell {

/// A slot's icon. It follows a dragging finger, and where that lets go the room in play is sent
/// "CheckItemAndSlot" with the item's name. It can also open the clue overlay.
class DragAndDrop : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PaperHints;  ///< The root of the clue overlay.
    engine::Ref<engine::SceneObject> PaperHint, ScrollHint, SheetHint;
    engine::Ref<engine::SceneObject> UIHolder;

    const std::string& ItemName() const { return object().name(); }
    /// Shows the item's notice again.
    void CallNotify();
    /// Opens the overlay with the paper (0), the scroll (1) or the sheet (2).
    void ShowHint(int id);

    static void describe(engine::Schema<DragAndDrop>& schema);

private:
    void onPointer(const engine::PointerEvent& event) override;
    void onDisable() override;

    bool isEmpty() const;
    void setDragging(bool dragging);
    void snapBack() const;

    bool dragging_ = false;
};

}  // namespace shell

#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "localisation/LabelLiteral.h"
#include "rooms/shape/FocusRow.h"

namespace rooms {

/// What every room and puzzle box does alike: framing spots, taking dropped items and setting hints.
/// It is a mix-in; nothing reaches a level through it.
class LevelShape : public engine::Component {
public:
    using Object = engine::Ref<engine::SceneObject>;

    /// The hint that fits any level.
    static constexpr int kGenericHint = 52_label;

    /// The spot that the camera frames; empty in the overview.
    std::string CurrentFocus;

    /// One level back.
    void unFocus();
    void EnableBoxCollider(engine::SceneObject& Obje);
    void DisableBoxCollider(engine::SceneObject& Obje);

protected:
    /// `minZoom` is how close the level lets the camera come to its spots.
    explicit LevelShape(float minZoom) : minZoom_(minZoom) {}

    /// Also offers the level's own `FocusOnElement`, and its `CheckItemAndSlot` if it has one.
    template <class Level>
    static void describeShape(engine::Schema<Level>& schema) {
        schema.required("HintController", &LevelShape::HintController);
        schema.watch("CurrentFocus", &LevelShape::CurrentFocus).method("unFocus", &LevelShape::unFocus);
        schema.method("EnableBoxCollider", &LevelShape::EnableBoxCollider);
        schema.method("DisableBoxCollider", &LevelShape::DisableBoxCollider);
        schema.method("FocusOnElement", &Level::FocusOnElement);
        if constexpr (requires { &Level::CheckItemAndSlot; }) {
            schema.required("Inventory", &LevelShape::Inventory)
                .method("CheckItemAndSlot", &Level::CheckItemAndSlot);
            schema.watch("DraggedItem", &LevelShape::DraggedItem)
                .watch("DraggedToSlot", &LevelShape::DraggedToSlot);
        }
    }

    // The steps of each frame.
    void copyFocus();
    /// Keeps the object under the pointer in `DraggedToSlot`, and tells whether there was one.
    bool castDropRay();
    bool inOverview() const { return CurrentFocus.empty(); }
    /// Switches the box colliders of spots or items.
    static void offer(std::initializer_list<Object> objects, bool on = true);

    /// Takes note of the spot, switches its collider off, and frames it if the table has a row for it.
    void focusByTable(engine::SceneObject& spot, std::span<const FocusRow> table);
    /// Only the framing, for a row that depends on the level's state.
    void frame(engine::SceneObject& spot, Framing framing, std::optional<CutScene> cut = {});

    /// The pointer's last hit bears that name.
    bool droppedOn(std::string_view slot) const;
    /// Takes a dropped item out of the inventory.
    void takeItem(const std::string& item);

    void setHint(int label);

    Object HintController;
    Object Inventory;
    Object DraggedToSlot;
    std::string DraggedItem;

private:
    float minZoom_;
};

}  // namespace rooms

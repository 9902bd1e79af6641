#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace prototype {

/// The first trial box, which keeps an item list of its own.
class Level0Controller : public engine::Component {
public:
    /// For each focus spot, whether its task is done.
    std::array<bool, 7> questInactive{};

    void SelectItem(int it);
    /// Makes that slot frame pulse, unless the selected slot is empty.
    void FlashingSector(engine::SceneObject& sect);
    void CloseItemInfo();
    void showInventory(engine::SceneObject& inv) { inv.setActive(!inv.switchedOn()); }
    /// Offers the spots whose tasks are still open.
    void checkFocus();
    /// Uses the selected key or cables.
    void InsertItem();

    static void describe(engine::Schema<Level0Controller>& schema);

private:
    void update() override;

    void PutItemToInventory(engine::SceneObject& Obje);
    void finishQuest(int quest);
    void clearFrames();
    engine::Routine clearInvSlot(std::size_t index);

    std::vector<std::string> inventory;
    std::vector<engine::Ref<engine::Image>> invent;
    std::array<decltype(engine::Image::sprite), 5> InvIcons;
    std::array<int, 3> itemCount{};
    engine::Ref<engine::SceneObject> closeBut;

    /// The entry that the last pick filled, or would have filled.
    int item = -1;
    std::string CurrentItem;
    engine::Ref<engine::SceneObject> scFlsh;  ///< The frame that pulses, if any.
};

}  // namespace prototype

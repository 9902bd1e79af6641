#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/visual/Picture.h"

namespace puzzles {

/// The electrode box's four nixie tubes. Their first code opens the wire door and puts them out; once the
/// box has powered them again, the second opens the keeper.
class NixieScript : public engine::Component {
public:
    /// Counts one tube up.
    void PressButton(int but);
    void EnableBoard();

    static void describe(engine::Schema<NixieScript>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void unlock(int stage, engine::SceneObject& spot);
    void RunCutScene();
    void showOnAll(const engine::Picture& picture) const;

    Object Box;
    std::vector<engine::Picture> nums;
    engine::Picture nixie_null;
    std::array<Object, 4> nixies;
    Object WireDoor, FrontHandle;
    Object Hint1;  ///< The spot behind the wire door.
    Object focus_door, focus_handle;

    std::array<int, 4> currentCode{};
    /// How many codes have been entered.
    int UnlockStage = 0;
    bool BoardBlocked = false;
};

}  // namespace puzzles

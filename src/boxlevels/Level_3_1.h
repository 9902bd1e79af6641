#pragma once

#include "boxlevels/shape/BoxLevel.h"

namespace puzzles {
class TwoButsPuzzle;
}

namespace boxlevels {

/// "b4", the machinist's box: two buttons give up a hex key, which draws the bolt that holds the drawer.
class Level_3_1 : public BoxLevel {
public:
    /// The drawer is out.
    bool BoxOpened = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void SendHint(int id) { setHint(id); }

    static void describe(engine::Schema<Level_3_1>& schema);

private:
    void start() override { SendHint(58_label); }
    void update() override;

    Object Focus2Buts, FocusFinalBox, FocusHex, FocusHexKeeper, FocusFinal;
    Object lButCollider, rButCollider;
    engine::Ref<puzzles::TwoButsPuzzle> TwoButsSciptKeeper;
    Object HexKeyCollider;  ///< The key as it lies in its keeper.
    Object HexKey;          ///< The key as it is seen on the bolt.
    Object HexAreaCollider;

    bool TwoButsSolved = false;
};

}  // namespace boxlevels

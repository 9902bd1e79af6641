#pragma once

#include "boxlevels/shape/BoxLevel.h"

namespace boxlevels {

/// The scarab chest. The sliding picture and the scarab's wings each bring out two side buttons; their
/// sequence frees the lever, and the lever slides the lid off the stone.
class Level_eb2 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void SendHint(int clue) { setHint(clue); }

    /// 0 is the sliding picture's pair of doors, and any other number that of the wings.
    void DoorsOpen(int dq);
    /// The buttons sink, and their doors close.
    void RestoreButs();
    void BoxOpen();

    static void describe(engine::Schema<Level_eb2>& schema);

private:
    void start() override { setHint(71_label); }
    void update() override;

    void slide(const Object& part, engine::Axes to);
    void DoorsP1();
    void DoorsP2();
    /// Brings out the wings' buttons when `bts` is not 0, else the picture's.
    void ButsToStart(int bts);
    void RestoreDoors();

    Object FocusScarab, FocusPuzzle, FocusHint, FocusButs, FocusRich, FocusInbox, FocusDoorsCut, FocusCupCut;
    Object Scarab, RA, Krisha, Stone;
    Object DoorUR, DoorDL, DoorDR, DoorUL;
    Object ButUR, ButDL, ButDR, ButUL;

    bool d1Opened = false;  ///< The wings' pair.
    bool d2Opened = false;  ///< The picture's pair.
    /// Both pairs are open, and that has been told.
    bool ButsOpened = false;
    bool opened = false;
};

}  // namespace boxlevels

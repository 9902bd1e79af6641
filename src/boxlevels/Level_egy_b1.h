#pragma once

#include <array>

#include "boxlevels/shape/BoxLevel.h"

namespace boxlevels {

/// The first Egyptian box. Three times the drums are set to a clue's symbols and left standing; each time a
/// tier rises with the next clue, and the last holds the sun disc.
class Level_egy_b1 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void Focus() { frame(*FocusComb, {.zoom = 1.5f, .yaw = 5, .pitch = 7.75f}); }
    /// That symbol stands under that drum's marker; "null" for none.
    void SymbolComb(const std::string& symbol, int bar) { currentComb.at(bar) = symbol; }
    /// Lifts a tier a second later, by the name of its member.
    void SectorLift(const std::string& Obj);

    static void describe(engine::Schema<Level_egy_b1>& schema);

private:
    using Combination = std::array<std::string, 3>;

    void start() override { setHint(68_label); }
    void update() override;

    void checkStages();
    engine::Routine TimerCheckComb(int puz, float delayTime);
    void passStage(int puz);
    void LiftC1() { lift(*sector1, 1.8f, 69_label); }
    void LiftC2() { lift(*sector2, 2, 70_label); }
    void LiftC3() { lift(*sector3, 2.5f, 70_label); }
    void lift(engine::SceneObject& sector, float height, int hint);

    Object bar1, bar2, bar3;
    Object sector1, sector2, sector3;
    Object RAItem;
    Object FocusComb, FocusHint1, FocusHint2, FocusHint3, FocusUpper;
    Object FocusC1, FocusC2, FocusC3;
    /// The symbols that each stage wants under the three drums, in their order.
    Combination PuzzleComb1, PuzzleComb2, PuzzleComb3;

    Combination currentComb{"null", "null", "null"};
    /// The stage under way; none once the upper case is open.
    std::array<bool, 3> currentPuzzleComb{};
    /// The combination has stood since a check was begun.
    bool checkingComb = false;
    bool upperCaseOpened = false;
};

}  // namespace boxlevels

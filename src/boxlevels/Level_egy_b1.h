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

    static void describe(engine::Schema<Level_egy_b1>& schema);

private:
    using Combination = std::array<std::string, 3>;

    struct Stage {
        Combination combination;
        Object clue;  ///< Its focus spot.
        Object cut;
        Object sector;

        static void describe(engine::Schema<Stage>& schema);
    };

    void start() override { setHint(68_label); }
    void update() override;

    void checkStage();
    engine::Routine TimerCheckComb(int puz, float delayTime);
    void SectorLift(int puz);

    std::array<Stage, 3> stages;
    Object bar1, bar2, bar3, RAItem, FocusComb, FocusUpper;

    Combination currentComb{"null", "null", "null"};
    int stage_ = 0;
    /// The combination has stood since a check was begun.
    bool checkingComb = false;
    bool upperCaseOpened = false;
};

}  // namespace boxlevels

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/visual/Material.h"

namespace boxlevels {
class Level_5;
}

namespace puzzles {

class keypadPuzzleScr;

/// A memory game of ten lamps, tagged "gembuts" and named for their colours. Two of a colour stay lit,
/// and two that differ go dark again. The fifth pair powers the keypad.
class GlowLampsPuz : public engine::Component {
public:
    bool completed = false;

    /// Darkens the lamps and the keypad. The pairs that were found still count.
    void PowerOff();
    void movePlatform();

    static void describe(engine::Schema<GlowLampsPuz>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;
    static constexpr std::size_t kPairs = 5;
    static constexpr const char* kNoLamp = "NULL";

    void update() override;

    void AnimBut(engine::SceneObject& lamp);
    void setColorMat(engine::SceneObject& lamp);
    void checkCombo();
    void returnNullColor();
    void darken(engine::SceneObject& lamp);
    /// Darkens one row of the display spheres, and each later row a second after the last.
    template <std::size_t Row>
    void switchColors();

    engine::Ref<boxlevels::Level_5> box;
    std::vector<Object> buts;
    /// Blue, green, yellow, red, violet and dark.
    std::array<engine::SharedMaterial, kPairs + 1> mats;
    Object LampSound, PowerOffS;
    engine::Ref<keypadPuzzleScr> keyPad;
    Object platform;

    std::string firstBut = kNoLamp;
    std::string secBut = kNoLamp;
    std::array<bool, kPairs> questSolved{};
    int questCount = 0;
    bool waiter = false;  ///< A pair is being judged.
    bool cellIn = true;
};

}  // namespace puzzles

#pragma once

#include <array>

#include "boxlevels/shape/BoxLevel.h"
#include "engine/visual/Material.h"
#include "engine/visual/Sprite.h"

namespace boxlevels {

/// The final box, a book: a code on nine sensors opens its cover, a maze turns its page, the foundry
/// beneath casts a key, and the key ends the game.
class Level_11 : public BoxLevel {
public:
    /// The dot has moved since the last reset.
    bool CanBeReset = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void SendHint() { setHint(kGenericHint); }

    /// The dot has turned the gate of that name.
    void Flip(const std::string& gname);
    void OpenPageTwo();

    static void describe(engine::Schema<Level_11>& schema);

private:
    static constexpr int kSteps = 9;
    enum class Face { Unchanged, Comes, ComesAtFirstStep, Goes };
    enum Channel { Red, Green, Blue, Channels };

    // The pages and the maze: Level_11.cpp.
    void start() override;
    void update() override;
    void OpenPageOne();
    void PressOnBut(engine::SceneObject& Button);
    void OpenSound();
    void StopOpeningSound();

    // The sensor code: Level_11Sensors.cpp.
    static void describeSensors(engine::Schema<Level_11>& schema);
    void SensButtonIn(engine::SceneObject& but);
    void SensButtonOut(engine::SceneObject& but);
    void refuse(engine::SceneObject& but);
    void countStep(int step);
    /// Dissolves or brings back a sensor's two faces over a second.
    engine::Routine fadeSensor(Object but, Face plain, Face lit, std::function<void()> then = {});
    void SetCode(int value);

    // The colour mixer and the foundry: Level_11Melting.cpp.
    static void describeMelting(engine::Schema<Level_11>& schema);
    void ColorChange(engine::SceneObject& but);
    void CheckColorMix();
    void Melting();
    void enterStage(int stage, engine::Color button, engine::Color light);
    void moveChannels(bool up);
    engine::Routine meltCube();
    engine::Routine pourKey();
    void OpenMeltSlot();

    // The end of the game: Level_11Finale.cpp.
    static void describeFinale(engine::Schema<Level_11>& schema);
    void FinalCutScene();
    void callLightPortal();
    void callWhite();
    engine::Routine FadeWhite();
    engine::Routine FadeOverText();

    Object FocusKey, FocusPuzzle, FocusMelt, FocusSens, FocusRoundSlot, FocusSlot;
    Object FocusMeltCut, FocusSlotCut, FocusFinalCut;
    Object PageOne, PageTwo, FirstPageShadow;
    int PageOpened = 0;

    std::vector<engine::Ref<engine::Sprite>> Planets;
    std::vector<engine::Picture> RusPlanets, EngPlanets;
    Object MainPad;
    std::array<int, kSteps> valid_code{}, code{};
    std::array<Object, kSteps> codeButs;
    Object lastButton;
    /// The steps accepted so far.
    int num = 0;
    /// A sensor is fading, and touches are not taken.
    bool animBut = false;
    bool validInput = false;

    struct Gate {
        Object object;
        bool turned = false;
    };
    std::vector<Gate> Gates;
    Object MainDot;
    engine::Vec3 mainDotStartPos{0};

    Object HoloBut;
    std::array<Object, Channels> CButs;
    /// Red, green, blue, their three pairs, white, and off.
    std::array<engine::SharedMaterial, 8> ButsColors;
    std::array<bool, Channels> BColors{};
    engine::Color Cblue, Cwhite;
    int MeltState = 1;
    bool CubePlaced = false;
    Object Melt_Cube, Melt_Liquid, MeltStream, Filler, porshen, MeltSlot, MeltedKey, TechKey;
    std::array<Object, 5> MeltChannels;

    Object LightPortal, UIHolder;
    std::vector<Object> Disable;
};

}  // namespace boxlevels

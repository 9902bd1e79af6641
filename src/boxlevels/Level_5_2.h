#pragma once

#include <array>
#include <vector>

#include "boxlevels/shape/BoxLevel.h"

namespace engine {
class Camera;
}

namespace boxlevels {

/// The portal box. A hairpin in its slot turns the reels to the first code, which raises the magnetiser;
/// magnetised, it turns them to the second, which opens the dome and lets out the spark of a portal.
class Level_5_2 : public BoxLevel {
public:
    bool hid_opened = false;
    bool firstCodeActive = false;
    bool firstCodeEntered = false;
    bool secondCodeActive = false;
    bool secondCodeEntered = false;
    bool shp_magnet = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// The hidden part is out, and the hairpin's slot free.
    void uncoverSlot();
    void PressOnBut(engine::SceneObject& button);
    void SetCode(int value);
    void callCamAnim();
    void SendHint() { setHint(kGenericHint); }

    static void describe(engine::Schema<Level_5_2>& schema);

private:
    using Code = std::array<int, 4>;

    void start() override;
    void update() override;

    void insertPin();
    void magnetisePin(const std::string& item);
    void FocusOnSwitch() { FocusOnElement(*FocusSwitchCut); }
    void SwitchAudio();
    void SwitcherSecPos();
    void ReelsFirstPos() { turnReels(0.25f); }
    void ReelsSecPos() { turnReels(0.5f); }
    void turnReels(float turns);
    void HideShpAfterMagnet() { Shpilka->setActive(false); }

    void ReleaseButton(engine::SceneObject& button);
    /// Tells whether the digit was the last of a right code.
    bool enterDigit(int digit, Code& entry, const Code& valid);
    void AirSoundPlay();
    void RunMagnetizer();

    void RunFinalCase();
    void RunSparkler();
    void OpenPortal();

    Object HidPart;
    Object ShpItem;  ///< The hairpin where it is found,
    Object Shpilka;  ///< and as it is shown in the slot or on the magnetiser.
    Object ShSlot, Switcher, Lamp, Magnetiz;
    std::vector<Object> Reels;
    Object FinalCase, Sparkler, Portal, UIHolder;
    engine::Ref<engine::Camera> CutCamera;
    Object FocusNums, FocusButs, FocusSwitch, FocusHid, FocusShp, FocusMag, FocusMagCut, FocusSwitchCut;

    Code valid_code{}, sec_valid_code{};
    Code code{}, code_sec{};
    /// Where the next digit goes, in either entry.
    int num = 0;
};

}  // namespace boxlevels

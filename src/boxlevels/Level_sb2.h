#pragma once

#include <array>

#include "boxlevels/shape/BoxLevel.h"
#include "engine/visual/Sprite.h"

namespace boxlevels {

/// "b10", the black glass: a battery wakes it, a letter drawn on each side brings out its keypad, and
/// the right code opens it. Its pictures come and go by dissolving.
class Level_sb2 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// "L", "O", "C" or "K" has been drawn. It counts on its own side only.
    void Recognize(const std::string& Letter);
    void BoxPreOpen() { setDoorAjar(*Door); }
    void BoxOpen();
    void SendHint(int clue) { setHint(clue); }

    static void describe(engine::Schema<Level_sb2>& schema);

private:
    using Picture = engine::Ref<engine::Sprite>;

    void start() override;
    void update() override;

    void enter(std::string state);
    void fade();
    void finishFade();
    std::array<Picture, 4> letters() const { return {L, O, C, K}; }
    /// The letter that the state is showing, if any.
    Picture letterShown() const;

    template <class... Arguments>
    void slide(engine::SceneObject& part, engine::Axes to, Arguments... then);
    void AnimateDoorsStage2();
    void ChangeBoxState(const std::string& State);
    void timer();
    void HideAll();
    void CallInvoker();
    void DoorSt1();
    void DoorSt2();
    void DoorSt3();

    Object FocusUp, FocusL, FocusO, FocusC, FocusK, Focus_Door;
    Object Battery, DR_Left, DR_Right, Recognizer, Door, finalBox;
    Picture Init, UN, L, O, C, K, codeCube;
    std::vector<Picture> Nums;

    std::string BoxState = "NULL";
    /// How far the state's fade has come; it ends at 1.
    float t = 0;
    /// The inner doors have opened; then each letter has been drawn.
    std::array<bool, 5> spShowed{};
};

}  // namespace boxlevels

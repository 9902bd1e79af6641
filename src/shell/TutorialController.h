#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace shell {

/// Teaches the controls in the first room with five tips, and tells the loader in every room that the
/// scene is ready. It is on the object "Tutorials".
class TutorialController : public engine::Component {
public:
    /// A tip's root and its graphics, which are black and white by turns.
    struct Tip {
        engine::Ref<engine::SceneObject> root;
        std::array<engine::Ref<engine::Graphic>, 4> graphics;

        bool isOn() const { return root && root->switchedOn(); }
        void tint(float alpha) const;
    };

    // What the room, the camera and the inventory tell it.
    std::string CurrentFocus;
    bool beenFocused = false;
    bool carpDragged = false;
    bool cardPicked = false;
    bool invTipActive = true;

    /// "Camera" while the camera tip may still be shown, "Hint" once a spot has been focused.
    std::string ShowTip;
    Tip CameraTip, FocusTip, UnlockTip, UnfocusTip, InvTip;
    /// The point in the room that the focus tip follows.
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Image> UnfocusBut;

    void CallTipCameraMove();
    void CallInvTip();
    void HideInvTip();
    /// Fades out the unfocus and unlock tips.
    void HideUnfocusTip();
    void ShowFocusTip();
    void HideFocusTip();

    static void describe(engine::Schema<TutorialController>& schema);

private:
    void start() override;
    void update() override;
    void followFocusTarget();
    void adviseInCloseUp();

    void HideCameraMoveTip();
    void CallFocusTip();
    void ShowHintTip();
    bool carpetWaits() const;

    void show(const Tip& tip);
    void hide(const Tip& tip);
    engine::Routine fadeIn(Tip tip, std::function<void()> done = {});
    engine::Routine fadeOut(Tip tip, std::function<void()> done);

    /// The focus tip was last faded out.
    bool f_tip_show = true;
};

}  // namespace shell

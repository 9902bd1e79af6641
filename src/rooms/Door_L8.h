#pragma once

#include <vector>

#include "engine/visual/Sprite.h"
#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L8", the astronomer's library: the clock wakes a hologram, whose code opens the globe; books open a
/// secret room, where the globe's figure must cast the right shadow; two hand scanners open the door.
class Door_L8 : public RoomScript {
public:
    bool hourPlaced = false;
    bool minPlaced = false;
    bool glassOpened = false;
    bool shadowLightOn = false;
    bool shadowCorrect = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void HintControl();

    void HoloCode(engine::SceneObject& but);
    void HoloCheck();
    void RestoreButtonColor();
    void checkBookCode(int sensorIndx, bool enter);
    void SwitchLight();
    void RestoreShkafPos();
    void DoorsPreOpen();

    static void describe(engine::Schema<Door_L8>& schema);

private:
    enum HoloButton { Confirm, Left, Right };

    void start() override;
    void update() override;

    void showHologram();
    void showCodePart(int part);
    void acknowledge(HoloButton button);
    void easeHologramBack();
    void rest() { restoreRotation = false; }
    void openGlobe();
    void slideShelf(float z, float delay);
    void DoorsOpen();

    Object FocusDoorLocks, FocusClock, FocusGlobe, FocusShelfFirst, FocusShelfSec, FocusSecretRoom;
    Object DoorLeft, DoorRight;
    Object codeLeftDoor, codeRightDoor, hintLeftDoor, hintRightDoor;
    /// The left and the right panel's picture, for each part of the code.
    std::vector<engine::Picture> codeNums;

    Object SemiSphere, FigureItem, HoloNums, ConfirmButton;
    std::vector<Object> HoloButs;  ///< What is seen of the buttons, in the order of `HoloButton`.
    std::vector<Object> Buts;      ///< What is pressed.
    std::string code;
    std::string rightCode;
    engine::Quat originalRotation = engine::kNoRotation;
    bool restoreRotation = false;
    bool HoloCodeEnabled = false;
    bool globeCodeEntered = false;

    Object BookShelf;
    std::vector<int> book_code;  ///< 1 for each sensor that a book touches.
    std::vector<int> book_right_code;
    bool shkafAlreadyOpened = false;

    Object ShadowPoint, Tumbler, ShadowLight;
    bool shadowActive = false;
    bool doorsAjar_ = false;
};

}  // namespace rooms

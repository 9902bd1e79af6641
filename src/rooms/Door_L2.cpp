/*
 * Runs the office around four flags: lamp switched on, bulb fitted, power on and card inserted.
 * The ultraviolet light needs the first two and the green indicator the last two; in both pairs,
 * whichever comes second triggers the effect, so order is free. Switching the lamp also swaps the
 * room's ambient light, which start saves beforehand. HintControl works out the hint afresh from
 * the current state.
 */
#include "rooms/Door_L2.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"
#include "engine/visual/Sprite.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "rooms/DoorHandle.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_handle", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_switch", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_lamp", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_power", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_trash", {.zoom = 1, .yaw = 0, .pitch = 90}},
};

}  // namespace

const engine::Registration<Door_L2> kDoor_L2("Door_L2");

void Door_L2::describe(engine::Schema<Door_L2>& schema) {
    using S = Door_L2;
    describeRoom(schema);
    schema.required("FocusLamp", &S::FocusLamp).required("FocusPower", &S::FocusPower);
    schema.required("FocusSwitch", &S::FocusSwitch).required("FocusHandle", &S::FocusHandle);
    schema.required("FocusTrash", &S::FocusTrash).required("FocusPicture", &S::FocusPicture);
    schema.required("Door", &S::Door).required("Handle", &S::Handle).required("KeyCard", &S::KeyCard);
    schema.required("LightBulb", &S::LightBulb).required("LampCone", &S::LampCone).required("Lamp", &S::Lamp);
    schema.required("UVLight", &S::UVLight).required("UVHint", &S::UVHint);
    schema.required("RoomLights", &S::RoomLights).required("ShapePower", &S::ShapePower);
    schema.required("Prism", &S::Prism).required("indicatorLights", &S::indicatorLights);
    schema.watch("picInAir", &S::picInAir).watch("picDropped", &S::picDropped).watch("UV", &S::UV);
    schema.watch("LightBulbInserted", &S::LightBulbInserted).watch("cardInserted", &S::cardInserted);
    schema.watch("PowerOn", &S::PowerOn).method("DoorPreOpen", &S::DoorPreOpen);
    schema.method("LampSwitch", &S::LampSwitch).method("PowerEnable", &S::PowerEnable);
}

void Door_L2::start() {
    setHint(205_label);
    // Saved before LampSwitch can set the ambient light to black; it is the value restored when
    // the lamp goes off.
    baseColors = world().environment().ambient;
}

void Door_L2::update() {
    if (!followPlayer()) return;
    if (inOverview()) {
        offer({FocusHandle, FocusSwitch, FocusLamp, FocusTrash});
        if (!picInAir) offer({FocusPicture});
        offer({ShapePower}, false);
        // The switch can be approached under the same conditions that show the clue: lamp on, bulb
        // fitted, power still off.
        if (UV && LightBulbInserted && !PowerOn) offer({FocusPower});
    }
    if (CurrentFocus == "focus_power") offer({ShapePower});
}

void Door_L2::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    // The picture has no row in kSpots because its pitch varies: 45 once it has dropped, 20
    // before.
    if (CurrentFocus == "focus_pic")
        frame(Focus, {.zoom = 1.45f, .yaw = 16, .pitch = picDropped ? 45.f : 20.f});
}

void Door_L2::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Card_Item" && droppedOn("CardKeyLock")) {
        KeyCard->setActive(true);
        cardInserted = true;
        takeItem(Item);
        if (PowerOn) CallIndicatorColorSwitch();
    }
    if (Item == "Light_Bulb_Item" && droppedOn("lamp")) {
        LightBulb->setActive(true);
        tween(*LightBulb).moveTo({.z = 2.183f}).local().time(0.5f);
        LightBulbInserted = true;
        takeItem(Item);
        if (UV) lightLamp();
        // Needed when the lamp is off and lightLamp is skipped. With the lamp on it may repeat the
        // call made there, which picks the same hint again.
        HintControl();
    }
}

void Door_L2::LampSwitch() {
    // Flipped first, so that what follows reads the new state. Without a bulb, switching on merely
    // darkens the room.
    UV = !UV;
    engine::playSound(object());
    world().environment().ambient = UV ? engine::kBlack : baseColors;
    RoomLights->setActive(!UV);
    if (!UV) {
        darkenLamp();
    } else if (LightBulbInserted) {
        lightLamp();
    }

    const float tilt = UV ? 5 : -5;
    tween(named("l_b")).rotateTo({.z = -tilt}).time(0.1f).ease("linear");
    tween(named("r_b")).rotateTo({.z = tilt}).time(0.1f).ease("linear");
}

void Door_L2::lightLamp() {
    LampCone->get<engine::Mesh>().setMaterial(Lamp[1]);
    UVLight->setActive(true);
    // Once the power is on the cone and the light still work, but the clue stays hidden.
    if (PowerOn) return;
    showClue(true);
    HintControl();
}

void Door_L2::darkenLamp() {
    LampCone->get<engine::Mesh>().setMaterial(Lamp[0]);
    UVLight->setActive(false);
    showClue(false);
    // Update offers this spot but does not withdraw it, so it is withdrawn here when the lamp goes
    // off.
    offer({FocusPower}, false);
}

void Door_L2::showClue(bool shown) { UVHint->get<engine::Sprite>().setEnabled(shown); }

void Door_L2::PowerEnable() {
    tween(*ShapePower).moveTo({.z = -0.00515f}).local().time(0.5f).ease("linear");
    // Hidden before HintControl runs below, because that method reads whether the clue's sprite is
    // enabled.
    showClue(false);
    PowerOn = true;
    engine::playSound(*ShapePower);
    // Power alone opens the handle's lock; the card is tested separately in DoorPreOpen.
    Handle->get<DoorHandle>().lockOpened = true;
    Prism->child(0).get<engine::Light>().setEnabled(true);
    puzzles::IndicatorLamp{indicatorLights[1], engine::kYellow}.showOn(*Prism);
    HintControl();
    // The green goes on the same prism as the yellow above, so it has to come after it when the
    // card is already in.
    if (cardInserted) CallIndicatorColorSwitch();
}

void Door_L2::CallIndicatorColorSwitch() {
    puzzles::IndicatorLamp{indicatorLights[0], engine::kGreen}.showOn(*Prism);
    engine::playSound(*Prism);
}

// The tests run in order and a later match replaces an earlier one. With card and bulb picked, the
// bulb fitted and the power on, the clue is hidden, so 207 is set first and then 201 takes its
// place.
void Door_L2::HintControl() {
    if (cardPicked && !bulbPicked) setHint(205_label);
    if (bulbPicked && !LightBulbInserted) setHint(206_label);
    if (LightBulbInserted) setHint(UVHint->get<engine::Sprite>().enabled() ? 208_label : 207_label);
    if (bulbPicked && PowerOn) setHint(cardPicked ? 201_label : 209_label);
}

void Door_L2::DoorPreOpen() {
    if (!cardInserted) return;
    setAjar(*Door, Hinge::Y, &Door_L2::DoorOpen);
    retireHandle(*Handle);
    engine::playSound(*Door);
}

void Door_L2::DoorOpen() {
    // LampSwitch is a toggle, hence the test: it brings back the ambient and room lights if the
    // lamp is on, and would black them out if it were off.
    if (UV) LampSwitch();
    openDoor(*Door, Hinge::Y);
}

}  // namespace rooms

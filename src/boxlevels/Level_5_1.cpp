/*
 * Lets three electrodes be placed in eight sockets and lights a beam for each correct pair. A drop
 * records the electrode in nodes and checks the beams at once, while each update clears the record
 * of an electrode that is no longer active. With all three beams lit, the box plays its animation
 * and the nixie board is enabled.
 */
#include "boxlevels/Level_5_1.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "puzzles/encoders/NixieScript.h"

namespace boxlevels {
namespace {

constexpr std::string_view kRed = "e_red_Item";
constexpr std::string_view kGreen = "e_green_Item";
constexpr std::string_view kBlue = "e_blue_Item";

// The order is shared: a name's index here also selects the entry in nodes and in nodesObj, and
// the constants below point into it. Reordering one without the others would match electrodes to
// the wrong sockets.
constexpr std::array<std::string_view, 8> kSockets = {"razN", "razNE", "razE", "razSE",
                                                      "razS", "razSW", "razW", "razNW"};
constexpr int kNorth = 0;
constexpr int kEast = 2;
constexpr int kSouthWest = 5;
constexpr engine::Vec3 kAboveSocket{0, 0.15f, 0};

constexpr FocusRow kSpots[] = {
    {"focus_up", {.zoom = 3.3f, .yaw = 5, .pitch = 50}},
    {"focus_left", {.zoom = 2.2f, .yaw = 11, .pitch = 10}},
    {"focus_right", {.zoom = 1.3f, .yaw = 175, .pitch = 5}},
    {"focus_back", {.zoom = 1.74f, .yaw = 95, .pitch = 5}},
    {"sw_dir_hint", {.zoom = 1, .yaw = 95, .pitch = 45}},
    {"n_dir_hint", {.zoom = 1, .yaw = 250, .pitch = 28}},
    {"focus_door_cut", {.zoom = 5, .yaw = 132, .pitch = 5}, CutScene{2.5f}},
    {"focus_front_cut", {.zoom = 5, .yaw = 222, .pitch = 35}, CutScene{2.5f}},
};

}  // namespace

const engine::Registration<Level_5_1> kLevel_5_1("Level_5_1");

void Level_5_1::describe(engine::Schema<Level_5_1>& schema) {
    using S = Level_5_1;
    describeBox(schema);
    schema.required("RedElectrode", &S::RedElectrode).required("GreenElectrode", &S::GreenElectrode);
    schema.required("BlueElectrode", &S::BlueElectrode).required("lightBeams", &S::lightBeams);
    schema.required("nodesObj", &S::nodesObj).required("NixiesScr", &S::NixiesScr);
    schema.required("FocusFront", &S::FocusFront).required("FocusBack", &S::FocusBack);
    schema.required("FocusLeft", &S::FocusLeft).required("FocusRight", &S::FocusRight);
    schema.required("FocusUp", &S::FocusUp).required("LampItem", &S::LampItem);
    schema.required("FocusHint1", &S::FocusHint1).required("FocusHint2", &S::FocusHint2);
    schema.required("Krishka", &S::Krishka).required("Krishka2", &S::Krishka2);
    schema.watch("nodes", &S::nodes);
    schema.watch("DoorOpened", &S::DoorOpened).watch("KeeperOpened", &S::KeeperOpened);
    schema.method("BoxPreOpen", &S::BoxPreOpen).method("BoxOpen", &S::BoxOpen);
    schema.ignores({"Focus", "PressOnBut", "ReleaseButton"});
}

void Level_5_1::update() {
    copyFocus();
    castDropRayWhileDragging();
    if (inOverview()) {
        offer({FocusHint2, FocusFront, FocusUp, FocusLeft, FocusRight, FocusBack});
        offer({LampItem}, false);
        if (DoorOpened) offer({FocusHint1});
    }
    if (CurrentFocus == "focus_front" && KeeperOpened) offer({LampItem});

    // An electrode that was taken back frees its socket.
    for (const std::string_view item : {kRed, kGreen, kBlue}) {
        // An inactive electrode counts as absent from the box, so this also runs for those not yet
        // placed, where it finds nothing to clear.
        if (!electrodeOf(item)->isActive()) RemoveFromSlot(item);
    }
}

void Level_5_1::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    // This spot has no row in kSpots because its pitch depends on state: 5 while the keeper is
    // shut, 45 once it is open.
    if (CurrentFocus == "focus_front")
        frame(Focus, {.zoom = 1, .yaw = 270, .pitch = KeeperOpened ? 45.f : 5.f});
}

// An unknown item gives an empty Object, which CheckItemAndSlot() relies on to turn down
// everything but the three electrodes.
Level_5_1::Object Level_5_1::electrodeOf(std::string_view item) const {
    if (item == kRed) return RedElectrode;
    if (item == kGreen) return GreenElectrode;
    if (item == kBlue) return BlueElectrode;
    return {};
}

void Level_5_1::CheckItemAndSlot(const std::string& Item) {
    const Object electrode = electrodeOf(Item);
    // The position of the match becomes the socket number: a drop on razE gives 2, which is kEast.
    const auto socket = std::ranges::find_if(kSockets, [&](auto name) { return droppedOn(name); });
    if (!electrode || socket == kSockets.end()) return;
    electrode->setActive(true);
    electrode->setPosition(DraggedToSlot->position() + kAboveSocket);
    engine::playSound(*electrode);
    if (Item != kBlue) SendHint(66_label);
    // An occupied socket takes no second electrode; RemoveFromSlot() enables the collider again.
    DisableBoxCollider(*DraggedToSlot);
    checkBeam(static_cast<int>(socket - kSockets.begin()), Item);
    takeItem(Item);
}

// Red in the south-west is part of both tested pairs, so without it nothing lights. With red
// there, green in the east lights beam 0; blue in the north then lights beam 1 and, as both hold,
// beam 2 too. The order in which the electrodes are placed does not matter.
void Level_5_1::checkBeam(int socket, const std::string& electrode) {
    nodes[socket] = electrode;
    if (nodes[kSouthWest] != kRed) return;
    const bool green = nodes[kEast] == kGreen;
    const bool blue = nodes[kNorth] == kBlue;
    if (green || blue) engine::playSound(named("LightBeams"));
    if (green) {
        lightBeams[0]->setActive(true);
        // Electrodes that carry a lit beam are withdrawn from the player.
        offer({GreenElectrode, RedElectrode}, false);
    }
    if (blue) {
        lightBeams[1]->setActive(true);
        offer({BlueElectrode, RedElectrode}, false);
    }
    if (green && blue) lightBeams[2]->setActive(true);
    if (!std::ranges::all_of(lightBeams, [](const Object& beam) { return beam->isActive(); })) return;
    object().get<engine::Animation>().play();
    NixiesScr->get<puzzles::NixieScript>().EnableBoard();
    SendHint(67_label);
}

// Clears each socket that holds this electrode and makes it usable again. An empty entry never
// matches, so the repeated calls from update() leave free sockets alone.
void Level_5_1::RemoveFromSlot(std::string_view electrode) {
    for (int socket = 0; socket < kSocketCount; ++socket) {
        if (nodes[socket].find(electrode) == std::string::npos) continue;
        nodes[socket].clear();
        EnableBoxCollider(*nodesObj[socket]);
    }
}

void Level_5_1::BoxPreOpen() {
    setLidAjar(*Krishka);
    engine::playSound(*Krishka);
}

void Level_5_1::BoxOpen() {
    openLeaves(*Krishka, *Krishka2);
    engine::playSound(object());
}

}  // namespace boxlevels

/*
 * Runs a weighing puzzle on four pans. A release button frees the pans through ActivateScales,
 * CheckItemAndSlot lays a copy of a dropped item on an empty pan, and CheckForItem clears the
 * pan's entry again. The weigh button leads to CheckMass, which moves each pan to its height, and
 * then to checkDoor. `scales` holds the item name for each pan and is the shared state; its index,
 * the digit in the pan's name and the row order of kLoads must agree.
 */
#include "rooms/Door_D3.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "puzzles/mechanics/PressTween.h"

namespace rooms {
namespace {

using puzzles::PressTween;

constexpr Framing kPanView{.zoom = 0.8f, .yaw = 10, .pitch = 40};
constexpr Framing kSignView{.zoom = 0.8f, .yaw = 5, .pitch = 20};

constexpr FocusRow kSpots[] = {
    {"focus_stone", {.zoom = 0.5f, .yaw = 25, .pitch = 40}},
    {"focus_sc1", kPanView},
    {"focus_sc2", kPanView},
    {"focus_sc3", kPanView},
    {"focus_sc4", kPanView},
    {"focus_sa", kSignView},
    {"focus_ir", kSignView},
    {"focus_wa", kSignView},
    {"focus_gl", kSignView},
    {"focus_symbols", kSignView},
    {"focus_scales_but", kSignView},
    {"focus_vase", {.zoom = 0.8f, .yaw = -15, .pitch = 20}},
    {"focus_box", {.zoom = 1, .yaw = 5, .pitch = 45}},
};

/// How an item lies on a pan, and the height to which it brings each of the four.
struct Load {
    std::string_view item;
    engine::Vec3 offset;
    float scale;
    std::optional<engine::Quat> rotation;
    // Indexed by pan. Row i holds kLevel at index i and nowhere else, so each item balances on one
    // pan only.
    std::array<float, 4> heights;
};

// Larger is higher: an unloaded pan rests here, while the pot on "Scale2" ends at 0.01501, between
// kLevel and kSunk.
constexpr float kEmpty = 0.03564f;
constexpr float kLevel = 0.02249f;
constexpr float kSunk = 0.00926f;

// In the order of the pans that they level.
const Load kLoads[] = {
    {"Salt_Item", {0, 0.08f, 0}, 2.5f, {}, {kLevel, kEmpty, 0.03115f, kEmpty}},
    {"Pot_Item", {0, 0, 0}, 0.5f, {}, {kSunk, kLevel, 0.01501f, 0.03115f}},
    {"Cube_Glass_Item", {0, 0.08f, 0}, 5.5f, {}, {kSunk, 0.03115f, kLevel, kEmpty}},
    {"Hammer_Item",
     {-0.05f, 0.0072f, 0.052f},
     25,
     engine::Quat(0, 0, -0.7f, -0.7f),
     {kSunk, kSunk, kSunk, kLevel}},
};

constexpr PressTween kWeighPress{PressTween::Property::LocalPosition, {.y = -0.0009f}, {.y = 0.0074f}, 0.25f};
constexpr PressTween kReleasePress{
    PressTween::Property::LocalPosition, {.z = -0.0493f}, {.z = -0.0483f}, 0.25f};

// A substring test, so a longer name that contains the item's still matches, while the empty entry
// of a free pan matches no load.
bool isLoad(const std::string& item, const Load& load) { return item.find(load.item) != std::string::npos; }

/// The pans are named "Scale0" to "Scale3"; "ScalesBut" is none.
std::optional<int> panIndex(const std::string& name) {
    // For the bare name "Scale", name[5] is the string's terminating null, which fails the range
    // test.
    if (!name.starts_with("Scale") || name[5] < '0' || name[5] > '3') return {};
    return name[5] - '0';
}

}  // namespace

const engine::Registration<Door_D3> kDoor_D3("Door_D3");

void Door_D3::describe(engine::Schema<Door_D3>& schema) {
    using S = Door_D3;
    describeRoom(schema);
    schema.required("FocusVase", &S::FocusVase).required("FocusBox", &S::FocusBox);
    schema.required("FocusStone", &S::FocusStone).required("FocusSymbols", &S::FocusSymbols);
    schema.required("FocusScales", &S::FocusScales).required("Door", &S::Door);
    schema.required("FocusSC1", &S::FocusSC1).required("FocusSC2", &S::FocusSC2);
    schema.required("FocusSC3", &S::FocusSC3).required("FocusSC4", &S::FocusSC4);
    schema.required("FocusSa", &S::FocusSa).required("FocusIr", &S::FocusIr);
    schema.required("FocusGl", &S::FocusGl).required("FocusWa", &S::FocusWa);
    schema.required("SC1", &S::SC1)
        .required("SC2", &S::SC2)
        .required("SC3", &S::SC3)
        .required("SC4", &S::SC4);
    schema.required("Salt", &S::Salt).required("Pot", &S::Pot);
    schema.required("Ham", &S::Ham).required("CubeG", &S::CubeG);
    schema.watch("scales", &S::scales).watch("scalesReleased", &S::scalesReleased);
    schema.watch("hammerTaken", &S::hammerTaken).method("ButtonPressed", &S::ButtonPressed);
}

void Door_D3::start() { setHint(230_label); }

void Door_D3::update() {
    if (!followPlayer() || !inOverview()) return;
    offer({FocusVase, FocusBox, FocusStone, FocusScales, FocusSymbols});
    if (scalesReleased) offer({FocusSC1, FocusSC2, FocusSC3, FocusSC4});
    offer({FocusWa, FocusSa, FocusGl, FocusIr});
}

void Door_D3::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_D3::CheckItemAndSlot(const std::string& Item) {
    const auto pan = DraggedToSlot ? panIndex(DraggedToSlot->name()) : std::nullopt;
    const auto load = std::ranges::find_if(kLoads, [&](const Load& each) { return isLoad(Item, each); });
    // Tested before takeItem, so a drop beside the pans, on a loaded pan or of some other item
    // changes nothing.
    if (!pan || !scales[*pan].empty() || load == std::end(kLoads)) return;

    takeItem(Item);
    // Must keep the order of kLoads, since the row's position picks the model: the hammer is row 3
    // and so copies Ham.
    const std::array models{&Salt, &Pot, &CubeG, &Ham};
    const engine::SceneObject& point = DraggedToSlot->child(1);
    engine::SceneObject& copy =
        world().copy(*models[load - kLoads], point.position() + load->offset, point.rotation());
    copy.setParent(&*DraggedToSlot);
    // Scale and rotation are relative to the pan, so they follow setParent.
    copy.setLocalScale(engine::Vec3(load->scale));
    if (load->rotation) copy.setLocalRotation(*load->rotation);
    scales[*pan] = DraggedItem;
    setHint(232_label);
}

void Door_D3::CheckForItem(const std::string& Item) {
    log(Item);
    for (std::string& entry : scales) {
        // Searches the other way round from isLoad: the entry within Item. An empty entry is found
        // in every string, and clearing it again changes nothing.
        if (Item.find(entry) != std::string::npos) entry.clear();
    }
}

void Door_D3::ButtonPressed(engine::SceneObject& but) {
    if (doorOpened) return;
    const auto press = [&](const PressTween& key, void (Door_D3::*then)()) {
        // The button goes in, comes back, and only then does `then` run. The callbacks outlive
        // this call and hold `key` by reference, which works because both presses are constants of
        // static lifetime; a temporary PressTween would dangle.
        key.stroke(*this, but, key.pressed, [this, &key, but = Object(but), then] {
            key.stroke(*this, *but, key.rest, [this, then] { (this->*then)(); });
        });
        engine::playSound(but);
    };
    if (but.name() == "ScalesBut") {
        // Blocks a second press while the pans move; checkDoor turns the collider on again after a
        // wrong weighing.
        if (scalesReleased) DisableBoxCollider(but);
        press(kWeighPress, &Door_D3::CheckMass);
    } else if (!scalesReleased) {
        setHint(231_label);
        offer({SC1, SC2, SC3, SC4});
        press(kReleasePress, &Door_D3::ActivateScales);
    }
}

void Door_D3::ActivateScales() {
    unFocus();
    for (const Object& pan : pans()) pan->get<engine::Animation>().play();
    scalesReleased = true;
}

void Door_D3::CheckMass() {
    unFocus();
    for (std::size_t pan = 0; pan < scales.size(); ++pan) {
        float height = kEmpty;
        for (const Load& load : kLoads) {
            if (isLoad(scales[pan], load)) height = load.heights[pan];
        }
        engine::Tween motion = tween(*pans()[pan]);
        motion.moveTo({.y = height}).local().time(1.5f).delay(1).ease("linear");
        // The pans share a delay of 1 and a time of 1.5 seconds, so one callback, at 2.5, is
        // enough to follow them all.
        if (pan == scales.size() - 1) motion.then(&Door_D3::checkDoor);
    }
}

void Door_D3::checkDoor() {
    // Compares pan by pan: salt on "Scale0", pot on "Scale1", glass cube on "Scale2", hammer on
    // "Scale3". The right items on swapped pans fail, and so does an empty pan.
    if (std::ranges::equal(scales, kLoads, isLoad)) {
        DoorOpen();
    } else {
        EnableBoxCollider(named("ScalesBut"));
    }
}

void Door_D3::DoorOpen() {
    unFocus();
    // Makes ButtonPressed ignore both buttons from now on.
    doorOpened = true;
    tween(*Door).rotateBy({.y = -0.25f}).time(1).ease("linear");
    reportComplete();
    engine::playSound(*Door);
}

}  // namespace rooms

/*
 * Manages the views of a lamp box and cuts its puzzle's power when the battery leaves. Picking a
 * battery view disables the opposite one, and the next overview enables every spot again.
 */
#include "boxlevels/Level_5.h"

#include "engine/data/Registration.h"
#include "puzzles/grids/GlowLampsPuz.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_front", {.zoom = 2, .yaw = 5, .pitch = 20}},
    {"focus_back", {.zoom = 2, .yaw = 180, .pitch = 20}},
    {"focus_left", {.zoom = 2, .yaw = 90, .pitch = 20}},
    {"focus_right", {.zoom = 2, .yaw = 270, .pitch = 20}},
    {"focus_batteryL", {.zoom = 2, .yaw = 100, .pitch = 18}},
    {"focus_batteryR", {.zoom = 2, .yaw = 280, .pitch = 18}},
    {"focus_up", {.zoom = 1, .yaw = 0, .pitch = 80}},
    {"focus_up_cut", {.zoom = 5, .yaw = 45, .pitch = 40}, CutScene{2.5f}},
};

// These are places in Focuses, counted from zero, and not rows of kSpots, where the battery views
// stand at 4 and 5. The scene's list must keep this order.
constexpr std::size_t kBatteryLeft = 6;
constexpr std::size_t kBatteryRight = 7;

}  // namespace

const engine::Registration<Level_5> kLevel_5("Level_5");

void Level_5::describe(engine::Schema<Level_5>& schema) {
    using S = Level_5;
    describeShape(schema);
    schema.required("Focuses", &S::Focuses).required("Battery", &S::Battery);
    schema.required("LampPuzzle", &S::LampPuzzle).watch("batPicked", &S::batPicked);
}

void Level_5::update() {
    copyFocus();
    if (inOverview()) {
        for (const Object& spot : Focuses) EnableBoxCollider(*spot);
    }
    // batPicked makes this happen once, on the first update that finds the battery inactive.
    if (!Battery->isActive() && !batPicked) {
        LampPuzzle->PowerOff();
        batPicked = true;
    }
}

void Level_5::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    if (Focus.name() == "focus_batteryL") DisableBoxCollider(*Focuses.at(kBatteryRight));
    if (Focus.name() == "focus_batteryR") DisableBoxCollider(*Focuses.at(kBatteryLeft));
}

}  // namespace boxlevels

/*
 * Swings the clock's glass with sideways drags once LockOpened has been called, and keeps the
 * library room told whether it is open. start stores the shut rotation, against which update and
 * onRelease both measure. A drag turns the glass and then holds it within its bounds; letting go
 * snaps a nearly shut glass fully shut.
 */
#include "puzzles/dials/ClockGlass.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/Coordinate.h"
#include "rooms/Door_L8.h"

namespace puzzles {

const engine::Registration<ClockGlass> kClockGlass("ClockGlass");

void ClockGlass::describe(engine::Schema<ClockGlass>& schema) {
    schema.field("minZ", &ClockGlass::minZ).field("maxZ", &ClockGlass::maxZ);
    schema.watch("lockOpened", &ClockGlass::lockOpened).method("LockOpened", &ClockGlass::LockOpened);
}

void ClockGlass::update() {
    // The stop leaves the rotation short of unit length, and as it stands that would never read as shut.
    const bool open = !engine::samePose(engine::normalised(object().localRotation()), originalRotation);
    bool& glassOpened = named("L8").get<rooms::Door_L8>().glassOpened;
    // The room's flag still holds the previous answer here, so it has to be compared before it is
    // overwritten.
    if (open != glassOpened) engine::playSound(object());
    glassOpened = open;
}

void ClockGlass::onDrag() {
    if (!lockOpened) return;
    if (const auto touches = input().touches(); !touches.empty()) {
        // The sign is reversed: a movement of 8 along x turns the glass by -2 degrees.
        const float rotateHIncrement = touches.front().movement.x * -0.25f;
        // For a pure turn about Z this number is the sine of half the angle, so 0.7 is reached at
        // about 89 degrees. Beyond that only negative turns are let through.
        const bool wideOpen = object().localRotation().z > 0.7f;
        if (!wideOpen || rotateHIncrement <= 0) RotateHorizontally(rotateHIncrement);
    }
    // The two bounds may be given in either order.
    const auto [low, high] = std::minmax(minZ, maxZ);
    setValue(object(), Coordinate::TurnZ, engine::clamp(object().localRotation().z, low, high));
}

void ClockGlass::onRelease() {
    // From the front, a glass that is this little ajar looks shut.
    constexpr float kCatchDegrees = 5;
    if (engine::angleBetween(engine::normalised(object().localRotation()), originalRotation) <
        kCatchDegrees) {
        object().setLocalRotation(originalRotation);
    }
}

void ClockGlass::RotateHorizontally(float degrees) {
    const engine::Quat turn = engine::rotationAbout(engine::kForward, degrees);
    object().setLocalRotation(engine::normalised(object().localRotation() * turn));
}

}  // namespace puzzles

/*
 * Lets the plug be dragged within a small region until it hits "Razem", then fixes it in the
 * socket and switches the room's power on. Until then, start and each release let it sink to its
 * resting height. Nothing here clears connected, so once plugged in it can be neither dragged nor
 * dropped.
 */
#include "puzzles/drags/CableScr.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "rooms/Door_L3.h"

namespace puzzles {
namespace {

// Where it can be dragged, in the world.
constexpr engine::Vec3 kReachLow{-2.8f, 0.9f, 2.66f};
constexpr engine::Vec3 kReachHigh{-2.6f, 1, 2.86f};

// Where it lies and where it is plugged in, in its parent's space.
constexpr float kRestingHeight = 0.001f;
constexpr engine::Vec3 kInSocket{0.1575f, 0.004732f, 0.0846788f};

}  // namespace

const engine::Registration<CableScr> kCableScr("CableScr");

void CableScr::describe(engine::Schema<CableScr>& schema) {
    schema.required("Level", &CableScr::Level).required("DigitalLevel", &CableScr::DigitalLevel);
    schema.watch("connected", &CableScr::connected);
}

void CableScr::update() {
    // A drop may still be under way when the plug connects, so the plug is put back whenever
    // something has moved it.
    if (connected && object().localPosition() != kInSocket) object().setLocalPosition(kInSocket);
}

void CableScr::onDrag() {
    if (!connected) drag_.follow(object(), kReachLow, kReachHigh);
}

void CableScr::onRelease() {
    if (!connected) drop();
}

// Only the height is given as a target.
void CableScr::drop() { tween(object()).moveTo({.y = kRestingHeight}).local().time(0.1f).ease("linear"); }

void CableScr::onCollisionEnter(engine::SceneObject& other) {
    // Bumping into anything else leaves the plug loose.
    if (other.name() != "Razem") return;
    connected = true;
    engine::playSound(object());
    auto& room = Level->get<rooms::Door_L3>();
    room.butActive = true;
    room.HintControl();
    DigitalLevel->setActive(true);
    log("CONNECTED");
    object().setLocalPosition(kInSocket);
}

}  // namespace puzzles

/*
 * Steers a compass arrow toward a magnet and opens the lid in two steps. Until the lid is ajar,
 * each update turns the arrow and offers the lock; afterwards the lid and then the contents take
 * their place. The first BoxPreOpen() also starts a routine that fades out the magnet's casing
 * over the following frames.
 */
#include "boxlevels/Level_4.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Mesh.h"
#include "puzzles/mechanics/TurnToward.h"

namespace boxlevels {
namespace {

constexpr float kFadeSeconds = 1;
// Shared by the focus_upper row and BoxPreOpen(), so the lid is framed alike whether the player
// picks the spot or the box opens by itself.
constexpr Framing kLidView{.zoom = 4, .yaw = 15, .pitch = 25};

constexpr FocusRow kSpots[] = {
    {"focus_lock", {.zoom = 1.5f, .yaw = 15, .pitch = 20}},
    {"focus_upper", kLidView},
    {"focus_up", {.zoom = 3, .yaw = 0, .pitch = 70}},
};

}  // namespace

const engine::Registration<Level_4> kLevel_4("Level_4");

void Level_4::describe(engine::Schema<Level_4>& schema) {
    using S = Level_4;
    describeBox(schema);
    schema.required("Magnet", &S::Magnet).required("MagnetMats", &S::MagnetMats);
    schema.required("Semi1", &S::Semi1).required("Semi2", &S::Semi2);
    schema.required("Arrow", &S::Arrow).required("Lock", &S::Lock);
    schema.required("Krishka", &S::Krishka).required("bElect", &S::bElect);
    schema.required("FocusLock", &S::FocusLock).required("FocusUp", &S::FocusUp);
    schema.required("FocusKrishka", &S::FocusKrishka);
    schema.watch("lockActive", &S::lockActive).watch("opened", &S::opened).method("Focus", &S::Focus);
    schema.ignores({"PressOnBut", "ReleaseButton"});  // The box has no button of its own.
}

void Level_4::update() {
    copyFocus();
    // The step scales with the frame's length: a frame of 0.02 seconds passes 0.2. Once the lid is
    // ajar the arrow stays where it is.
    if (!boxPreOpened) puzzles::turnToward(*Arrow, *Magnet, frameTime() * 10);
    castDropRay();
    offerParts();
}

void Level_4::offerParts() {
    const bool atLid = CurrentFocus == "focus_upper";
    if (inOverview()) offer({FocusLock, FocusUp}, !boxPreOpened);
    // The second argument makes this call work both ways: it offers the lock before the lid is
    // ajar and withdraws it afterwards.
    if (atLid || CurrentFocus == "focus_lock") offer({Lock}, !boxPreOpened);
    if (!boxPreOpened) {
        if (inOverview()) offer({Lock}, false);
    } else if (inOverview()) {
        offer({Krishka}, false);
        offer({FocusKrishka});
        if (boxOpened) offer({bElect}, false);
    } else if (atLid) {
        offer({FocusUp}, false);
        offer({Krishka});
        if (boxOpened) offer({bElect});
    }
}

void Level_4::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

// Frames the lock from another side than the table does: yaw -226.5 here, 15 in the focus_lock
// row.
void Level_4::Focus() { frame(*FocusLock, {.zoom = 1.5f, .yaw = -226.5f, .pitch = 7.75f}); }

void Level_4::CheckItemAndSlot(const std::string& Item) {
    if (Item != "Magnet_Item" || !droppedOn("magnet_area")) return;
    Magnet->setActive(true);
    DisableBoxCollider(*DraggedToSlot);
    takeItem(Item);
    setHint(62_label);
}

void Level_4::BoxPreOpen() {
    setLidAjar(*Krishka);
    engine::playSound(object());
    frame(*FocusKrishka, kLidView);
    // A repeated call sets the lid, sound and view again, but the casing changes material and
    // fades only once.
    if (opened) return;
    engine::Mesh& casing = MagnetMats->get<engine::Mesh>();
    casing.part(0).setMaterial(Semi1);
    casing.part(1).setMaterial(Semi2);
    run(fadeInAndOut(*MagnetMats, false, kFadeSeconds));
    opened = true;
}

// Moves the opacity in a straight line over duration, one step a frame. Fading out over 1 second,
// 0.25 seconds elapsed gives done = 0.25 and opacity 0.75. A duration of zero or less changes
// nothing, as the loop never runs.
engine::Routine Level_4::fadeInAndOut(engine::SceneObject& casing, bool fadeIn, float duration) {
    engine::Mesh* mesh = casing.tryGet<engine::Mesh>();
    if (!mesh) co_return;
    const float from = fadeIn ? 0 : 1;
    const float to = 1 - from;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += frameTime();
        // The clamp makes the last step land exactly on the target: 1.03 seconds elapsed out of 1
        // gives 1, not 1.03.
        const float done = std::min(elapsed / duration, 1.0f);
        for (const int part : {0, 1}) {
            engine::Material& material = mesh->part(part).ownMaterial();
            material.makeFading();
            material.opacity = from + (to - from) * done;
        }
        // The magnet can no longer be dragged once its casing begins to fade.
        DisableBoxCollider(*Magnet);
        co_await engine::nextFrame;
    }
}

void Level_4::BoxOpen() {
    openLid(*Krishka);
    engine::playSound(*Krishka);
}

}  // namespace boxlevels

/*
 * Switches the shadow's projector every frame, according to the camera's focus, the figure and the
 * room's light. Only while all three allow it, and the game is in play, does the first touch turn
 * the figure through `Piece`, which applies its own limits.
 */
#include "puzzles/arrangements/ShadowScript.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "puzzles/arrangements/Piece.h"
#include "rooms/Door_L8.h"
#include "shell/ImageFade.h"

namespace puzzles {

const engine::Registration<ShadowScript> kShadowScript("ShadowScript");

void ShadowScript::describe(engine::Schema<ShadowScript>& schema) {
    schema.required("shadowObj", &ShadowScript::shadowObj);
    schema.required("shadowProjector", &ShadowScript::shadowProjector);
}

void ShadowScript::update() {
    const bool live = camera::orbitCamera(world()).CurrentFocus == "focus_secret_room" &&
                      shadowObj->isActive() && named("L8").get<rooms::Door_L8>().shadowLightOn;
    shadowProjector->setActive(live);
    // A drag over a panel must not solve the puzzle behind it.
    if (live && shell::gui(world()).inPlay()) HandleMouseInput();
}

void ShadowScript::HandleMouseInput() {
    if (input().touches().empty()) return;
    auto& piece = shadowObj->get<Piece>();
    // With an increment of 1, a movement of 40 turns the figure by 20 degrees.
    const engine::Vec2 turn = input().touches().front().movement * piece.DEGREES_INCREMENT * 0.5f;
    piece.RotateHorizontally(-turn.x);
    piece.RotateVertically(turn.y);
}

}  // namespace puzzles

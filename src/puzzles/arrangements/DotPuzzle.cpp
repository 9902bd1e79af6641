/*
 * Moves the dot to a chosen node if the straight line to it is free of walls, and turns the gates
 * that the line crosses. `Moving` locks out further moves from the start of one until its tween
 * ends in `Creation`. The box is told of each gate by name, and of the landing. Reaching the last
 * node also starts two timers, one to hide the dot and one to open the box's page.
 */
#include "puzzles/arrangements/DotPuzzle.h"

#include <algorithm>

#include "boxlevels/Level_11.h"
#include "engine/data/Registration.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"

namespace puzzles {

const engine::Registration<DotPuzzle> kDotPuzzle("DotPuzzle");

void DotPuzzle::describe(engine::Schema<DotPuzzle>& schema) {
    schema.required("Box", &DotPuzzle::Box).field("canBeCreated", &DotPuzzle::canBeCreated);
    schema.watch("Moving", &DotPuzzle::Moving).ignores({"FlipGates"});
    schema.method("MoveToPosition", &DotPuzzle::MoveToPosition).method("flipGates", &DotPuzzle::flipGates);
}

void DotPuzzle::MoveToPosition(engine::SceneObject& node) {
    if (!canBeCreated || Moving) return;
    const engine::Vec3 way = node.position() - object().position();
    const auto hits =
        world().physics().castAll({object().position(), engine::normalised(way)}, glm::length(way));
    // Walls are looked for before anything changes, so a refused move turns no gate and plays no
    // sound. The cast ends at the node, and a wall beyond it does not count.
    if (std::ranges::any_of(hits, [](const engine::Hit& hit) { return hit.object->tag() == "Wall"; })) return;

    MoveDot(node);
    Moving = true;
    for (const engine::Hit& hit : hits) {
        if (hit.object->tag() != "Gate") continue;
        turnGate(*hit.object, {.z = 0.25f});
        Box->get<boxlevels::Level_11>().Flip(hit.object->name());
    }
}

void DotPuzzle::MoveDot(const engine::SceneObject& node) {
    if (auto& sound = object().get<engine::AudioSource>(); !sound.isPlaying()) sound.play();
    // The dot is hidden after one second and the page opens after two, both counted from the start
    // of the move.
    if (node.name() == "Final_Node") {
        Box->get<boxlevels::Level_11>().callAfter(2, &boxlevels::Level_11::OpenPageTwo);
        callAfter(1, &DotPuzzle::DestroyDot);
    }
    tween(object()).moveTo(engine::Axes::all(node.position())).then(&DotPuzzle::Creation);
}

void DotPuzzle::turnGate(engine::SceneObject& gate, engine::Axes turns) {
    tween(gate).rotateBy(turns).time(0.5f).delay(0.15f).ease("linear");
}

void DotPuzzle::Creation() {
    Moving = false;
    Box->get<boxlevels::Level_11>().CanBeReset = true;
}

}  // namespace puzzles

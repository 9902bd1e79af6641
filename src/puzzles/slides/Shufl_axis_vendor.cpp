/*
 * Drags the machine along local X. Each update works out from its position whether it is out, and
 * stores that in the room's VendorOut, which then blocks further drags.
 */
#include "puzzles/slides/Shufl_axis_vendor.h"

#include "engine/data/Registration.h"
#include "rooms/Door_L3.h"

namespace puzzles {
namespace {

constexpr float kOutBelow = 0.03233f;

}  // namespace

const engine::Registration<Shufl_axis_vendor> kShufl_axis_vendor("Shufl_axis_vendor");

void Shufl_axis_vendor::describe(engine::Schema<Shufl_axis_vendor>& schema) {
    describeDrag(schema, "minX", "maxX");
    schema.required("Level", &Shufl_axis_vendor::Level);
}

void Shufl_axis_vendor::update() {
    auto& room = Level->get<rooms::Door_L3>();
    // A position of 0.032 counts as out, 0.033 does not.
    room.VendorOut = valueOf(Coordinate::LocalX) < kOutBelow;
    // HintControl runs on each update while the machine is out, not just once.
    if (room.VendorOut) room.HintControl();
}

void Shufl_axis_vendor::onDrag() {
    if (!Level->get<rooms::Door_L3>().VendorOut) shift(Coordinate::LocalX, -takeMovement().x);
}

}  // namespace puzzles

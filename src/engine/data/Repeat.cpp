/*
 * Turns the settings of a `repeat` into a number of copies, and gives for a copy the names it
 * defines and where it stands. The constructor checks the settings and fixes the count; define and
 * placement then take a copy number from 0 up to, but not including, that count.
 */
#include "engine/data/Repeat.h"

#include "engine/data/Scope.h"
#include "engine/data/Values.h"

namespace engine {
namespace {

constexpr int kMostCopies = 2000;

}  // namespace

// each_ points into settings_, so settings_ has to be declared before it in the class.
Repeat::Repeat(Node settings) : settings_(std::move(settings)), each_(settings_.find("each")) {
    settings_.allowOnly({"count", "each", "as", "index", "step", "ring", "axis", "from", "to"});
    if (each_ && settings_.find("count")) settings_.fail("give 'count' or 'each', not both");
    if (!settings_.find("ring") &&
        (settings_.find("axis") || settings_.find("from") || settings_.find("to"))) {
        settings_.fail("'axis', 'from' and 'to' belong to a ring");
    }
    count_ = each_ ? static_cast<int>(each_->items().size()) : settings_.at("count").integer();
    if (count_ < 0 || count_ > kMostCopies) {
        settings_.fail("a repeat makes 0 to " + std::to_string(kMostCopies) + " copies");
    }
}

void Repeat::define(int copy, Scope& scope) const {
    scope.define(text("index", "i"), Node::scalar(settings_.where(), std::to_string(copy)));
    if (each_) scope.define(text("as", "item"), each_->items()[copy]);
}

Placement Repeat::placement(int copy) const {
    Placement place;
    if (const Node* step = settings_.find("step")) place.offset = toVec3(*step) * static_cast<float>(copy);
    const Node* radius = settings_.find("ring");
    if (!radius) return place;

    // An arc has a copy at both ends; a whole ring would have two in one place.
    const double from = number("from", 0);
    const double span = number("to", from + 360) - from;
    // Four copies without `to` stand at 0, 90, 180 and 270 degrees; from 0 to 90 they stand at 0,
    // 30, 60 and 90. The minimum of 1 keeps an arc of one copy from dividing by zero.
    const int gaps = settings_.find("to") ? std::max(count_ - 1, 1) : count_;
    const Node* axisName = settings_.find("axis");
    const Axis axis = axisName ? axisName->choice<Axis>({"x", "y", "z"}) : Axis::Y;

    Vec3 direction{0};
    direction[static_cast<int>(axis)] = 1;
    place.turn = rotationAbout(direction, static_cast<float>(from + span * copy / gaps));
    // The arm must stand at right angles to the axis, or turning would not move it. Adding to the
    // offset keeps `step`, so a ring can also climb.
    place.offset += *place.turn * (axis == Axis::Y ? kForward : kUp) * static_cast<float>(radius->number());
    return place;
}

double Repeat::number(std::string_view key, double fallback) const {
    const Node* value = settings_.find(key);
    return value ? value->number() : fallback;
}

std::string Repeat::text(std::string_view key, const char* fallback) const {
    const Node* value = settings_.find(key);
    return value ? value->text() : fallback;
}

}  // namespace engine

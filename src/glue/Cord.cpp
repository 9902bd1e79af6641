/*
 * Lays the child pieces along a cubic curve between the object and its end, and does so again when
 * the end has moved.
 */
#include "glue/Cord.h"

#include "engine/data/Registration.h"

namespace glue {
namespace {

/// The pieces overlap, so that no gap opens on the outside of a bend.
constexpr float kOverlap = 1.25f;

}  // namespace

const engine::Registration<Cord> kCord("Cord");

void Cord::describe(engine::Schema<Cord>& schema) {
    schema.required("end", &Cord::end_)
        .field("fromStart", &Cord::fromStart_)
        .field("fromEnd", &Cord::fromEnd_);
}

void Cord::lateUpdate() {
    // laidTo_ starts out empty, so the first update lays the pieces wherever the end is.
    if (laidTo_ == end_->position()) return;
    laidTo_ = end_->position();

    const auto pieces = object().children();
    const float step = 1 / static_cast<float>(pieces.size());
    float share = 0;
    for (const auto& piece : pieces) {
        const engine::Vec3 from = pointAt(share);
        // Each piece starts where the last one stopped. Equal shares are not equal lengths, so
        // each is scaled to its own span.
        const engine::Vec3 to = pointAt(share += step);
        piece->setPosition((from + to) / 2.f);
        piece->setRotation(engine::lookRotation(to - from));
        piece->setLocalScale({1, 1, glm::distance(from, to) * kOverlap});
    }
}

// A cubic Bézier curve, whose inner control points are the ends moved by fromStart_ and fromEnd_.
engine::Vec3 Cord::pointAt(float share) const {
    const engine::Vec3 start = object().position();
    const engine::Vec3 end = end_->position();
    const float rest = 1 - share;
    return rest * rest * (rest * start + 3 * share * (start + fromStart_)) +
           share * share * (share * end + 3 * rest * (end + fromEnd_));
}

}  // namespace glue

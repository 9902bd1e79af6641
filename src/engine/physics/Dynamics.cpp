/*
 * Decides at each step which bodies fall and lets a Bullet simulation move them. Solids are first
 * matched to bodies, since the search for disturbed neighbours and the simulation both go by
 * solid->body. The simulation is kept from step to step while the stage and the set of falling
 * bodies stay the same. Afterwards the solids follow their moved objects, so that the caller can
 * compare old and new placements.
 */
#include "engine/physics/Dynamics.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"
#include "engine/physics/Stage.h"

namespace engine {
namespace {

constexpr float kNear = 0.002f;
/// A body that is slower than this, in metres a second, does not wake its neighbours.
constexpr float kCreep = 0.03f;

// A body with no colliders at all gives false here, so it can still fall.
bool hasOnlySwitchedOffColliders(const Body& body) {
    const auto colliders = body.object().collect<Collider>();
    return !colliders.empty() && std::ranges::none_of(colliders, &Collider::isLive);
}

}  // namespace

std::vector<Impact> Dynamics::step(Stage& stage) {
    assignBodies(stage);

    bool anyFalls = false;
    for (Body* body : stage.bodies) {
        const bool falling = falls(*body, stage);
        if (falling != body->falling_) stage.changed = true;
        body->falling_ = falling;
        anyFalls |= falling;
    }
    // A kept simulation is handed velocities at each step but no placement of a falling body, so a
    // part moved from outside needs a new one.
    const bool movedByCode = anyFalls && std::ranges::any_of(stage.solids, [](const Solid* solid) {
                                 return solid->moved() && solid->body && solid->body->falling_;
                             });

    if (stage.changed || movedByCode) simulation_.reset();
    stage.changed = false;
    stage.vacated.clear();
    if (!anyFalls) return {};

    if (!simulation_) simulation_ = std::make_unique<Simulation>(stage);
    auto impacts = simulation_->step();
    for (Body* body : stage.bodies) {
        if (body->falling_) body->settle();
    }
    for (Solid* solid : stage.solids) solid->follow();
    return impacts;
}

void Dynamics::assignBodies(const Stage& stage) {
    for (Solid* solid : stage.solids) {
        if (!stage.changed && !solid->moved()) continue;
        solid->body = nullptr;
        for (Body* body : stage.bodies) {
            if (!solid->object().isWithin(body->object())) continue;
            // With nested bodies the innermost one wins, whatever their order on the stage.
            if (!solid->body || body->object().isWithin(solid->body->object())) solid->body = body;
        }
    }
}

bool Dynamics::falls(Body& body, Stage& stage) {
    if (body.kinematic) {
        // Its support may be gone by the time it is let go, so it wakes then.
        body.pull_ = Vec3(0);
        return false;
    }

    const Vec3 pull = body.acceleration();
    const bool pushed = body.velocity_ != Vec3(0) || body.spin_ != Vec3(0);
    // Storing the zero pull matters: when a pull sets in later, it differs from pull_ and wakes
    // the body.
    if (pull == Vec3(0) && !pushed) {
        body.resting_ = true;
        body.pull_ = pull;
        return false;
    }

    // The returns above leave left_ as it was, so a move made meanwhile is noticed here later.
    if (body.placement() != body.left_) {
        body.left_ = body.placement();
        body.wake();
        stage.changed = true;
    }
    if (body.resting_ && (pull != body.pull_ || disturbed(body, stage))) body.wake();
    body.pull_ = pull;

    // One that is let go in a frozen room waits, or it would drop through the floor.
    return !body.resting_ && !hasOnlySwitchedOffColliders(body);
}

bool Dynamics::disturbed(const Body& body, const Stage& stage) {
    for (const Solid* own : stage.solids) {
        if (own->body != &body) continue;
        for (const Bounds& gone : stage.vacated) {
            if (overlap(own->bounds(), gone, kNear)) return true;
        }
        for (const Solid* other : stage.solids) {
            if (other->body == &body || other->collider().trigger) continue;
            const bool rushes =
                other->body && other->body->falling_ && glm::length(other->body->velocity_) > kCreep;
            // A fast neighbour is met one step early: its box is widened by the distance it covers
            // in a step.
            const float reach = rushes ? glm::length(other->body->velocity_) * kStepSeconds : 0;
            if ((rushes || other->moved()) && overlap(own->bounds(), other->sweptBounds(), kNear + reach))
                return true;
        }
    }
    return false;
}

}  // namespace engine

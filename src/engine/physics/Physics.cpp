/*
 * Answers ray casts and runs the physics step over the solids enlisted on the stage. Solids follow
 * their objects before they are used, because objects may have moved since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Solid.h"

namespace engine {

Physics::Physics() : dynamics_(std::make_unique<Dynamics>()), contacts_(std::make_unique<Contacts>()) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::cast(const Ray& ray, float reach, LayerMask layers) {
    const std::vector<Hit> hits = castAll(ray, reach, layers);
    if (hits.empty()) return {};
    return hits.front();
}

std::vector<Hit> Physics::castAll(const Ray& ray, float reach, LayerMask layers) {
    std::vector<Hit> hits;
    for (Solid* solid : stage_.solids) {
        // The shift binds tighter than the &: a mask of 4 lets only layer 2 through.
        if (!(layers >> solid->object().layer & 1)) continue;
        solid->follow();
        if (const auto hit = solid->cast(ray, reach)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> Physics::castLine(Vec3 from, Vec3 to, LayerMask layers) {
    // Two equal points give no direction to normalize.
    if (samePose(from, to)) return {};
    return cast({from, glm::normalize(to - from)}, glm::distance(from, to), layers);
}

// Contacts need this step's movement, so endStep waits for update. Callbacks run last, outside the
// loops, as they may change the stage.
void Physics::step() {
    for (Solid* solid : stage_.solids) solid->follow();
    contacts_->update(stage_, dynamics_->step(stage_));
    for (Solid* solid : stage_.solids) solid->endStep();
    contacts_->report();
}

std::vector<std::pair<Collider*, Bounds>> Physics::colliders() {
    std::vector<std::pair<Collider*, Bounds>> all;
    for (Solid* solid : stage_.solids) {
        solid->follow();
        all.emplace_back(&solid->collider(), solid->bounds());
    }
    return all;
}

}  // namespace engine

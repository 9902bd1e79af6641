/*
 * Runs the falling bodies through a Bullet world, with the other colliders that are no triggers as
 * static obstacles. Each step loads velocities and pulls into the rigid bodies, advances the world
 * in substeps while noting who pushed whom, and stores the results in the bodies and their
 * objects. Pieces tie the two sides together: a rigid body's user index is its place in pieces_.
 * The pieces hold plain pointers to solids and bodies, so a simulation must not outlive a change
 * of the stage.
 */
#include "engine/physics/Simulation.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/BulletUnits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"
#include "engine/physics/Stage.h"

namespace engine {
namespace {

constexpr int kLeastSubsteps = 4;
constexpr int kMostSubsteps = 128;
/// A slower impact does not bounce, in metres a second.
constexpr float kLeastBounceSpeed = 0.3f;
/// A tiny part turns as if its mass lay so far out; with its true inertia it would skitter out of sight.
constexpr float kLeastGyration = 0.015f;

// Bullet reserves these pools whenever a world is made, which happens at each change of the stage.
// When they run out, it allocates singly.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

float volumeOf(const Solid& solid) {
    const Vec3 size = solid.bounds().size();
    return size.x * size.y * size.z;
}

// Being exponential, the factor never turns a speed around, however great the drag: a drag of 1
// leaves about 37 percent after a second.
float keptAfterStep(float drag) { return std::exp(-drag * kStepSeconds); }

}  // namespace

Simulation::Simulation(const Stage& stage) : configuration_(smallPools()) {
    // The boxes of static objects are then not refreshed on their own, so step() updates that of
    // an obstacle that has moved.
    world_.setForceUpdateAllAabbs(false);
    world_.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed * kBulletUnitsPerMetre;
    // Overlaps are undone by moving, never by adding speed, so nothing is shot out of a wall.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;

    for (Solid* solid : stage.solids) {
        if (!solid->collider().trigger && !(solid->body && solid->body->falling_)) addObstacle(*solid);
    }
    for (Body* body : stage.bodies) {
        if (body->falling_) addBody(*body, stage);
    }
}

Simulation::~Simulation() {
    // The world has only plain pointers to the rigid bodies, which the pieces own.
    for (Piece& piece : pieces_) world_.removeRigidBody(piece.rigid.get());
}

void Simulation::addObstacle(Solid& solid) {
    Piece piece{.solids = {&solid}, .shapes = {solid.shape()}};
    // A mass of zero makes it static for Bullet. Resting and kinematic bodies come in this way
    // too, one obstacle for each solid.
    piece.rigid = std::make_unique<btRigidBody>(0, nullptr, &solid.shape()->exact());
    piece.rigid->setWorldTransform(toBullet(solid.placement()));
    // Bullet multiplies the two sides' numbers, so the body's own decide.
    piece.rigid->setFriction(1);
    piece.rigid->setRestitution(1);
    enter(std::move(piece));
}

void Simulation::addBody(Body& body, const Stage& stage) {
    Piece piece{.body = &body, .compound = std::make_unique<btCompoundShape>(false)};
    Placement center = body.placement();
    float volume = 0;
    for (Solid* solid : stage.solids) {
        if (solid->body != &body || solid->collider().trigger) continue;
        piece.solids.push_back(solid);
        volume += volumeOf(*solid);
        // A running mean weighted by the volume of the bounds. Volumes 1 at x = 0 and 3 at x = 4
        // give 0 first, then 3/4 of the way to 4, which is 3. The first solid replaces the
        // starting value entirely, so the body's own position counts only when it has no solids.
        center.position = lerp(center.position, solid->placement().position, volumeOf(*solid) / volume);
    }
    piece.centerOfMass = body.placement().toLocal(center.position);

    for (Solid* solid : piece.solids) {
        const Placement part = center.toLocal(solid->placement());
        // Bullet gets only a plain pointer to the shape, so the piece shares its ownership.
        piece.shapes.push_back(solid->shape());
        piece.compound->addChildShape(toBullet(part), &solid->shape()->convex());
        piece.thickness = std::min(piece.thickness, solid->thickness());
        piece.radius = std::max(piece.radius, glm::length(part.position) + solid->radius());
    }

    btCollisionShape* shape = piece.compound.get();
    if (piece.shapes.size() == 1) shape = &piece.shapes.front()->convex();
    btVector3 inertia(0, 0, 0);
    if (!piece.solids.empty()) shape->calculateLocalInertia(body.mass, inertia);
    // Inertia grows with the square of the distance: at 2 kg the least is 2 * 0.015 * 0.015 =
    // 0.00045 kg m², before conversion to Bullet's units. It also serves a body without solids, as
    // Bullet takes zero inertia to mean that nothing can turn it.
    inertia.setMax(toBullet(Vec3(kLeastGyration)) * toBullet(Vec3(kLeastGyration)) * body.mass);

    piece.rigid = std::make_unique<btRigidBody>(body.mass, nullptr, shape, inertia);
    piece.rigid->setCenterOfMassTransform(toBullet(center));
    piece.rigid->setFriction(body.friction);
    piece.rigid->setRestitution(body.bounce);
    piece.rigid->setLinearFactor(unscaledToBullet(body.moves.axes));
    piece.rigid->setAngularFactor(unscaledToBullet(body.turns.axes));
    // Rest is decided by the body's own resting_, so Bullet must not put it to sleep by itself.
    piece.rigid->setActivationState(DISABLE_DEACTIVATION);
    enter(std::move(piece));
}

void Simulation::enter(Piece piece) {
    // noteImpacts finds the piece by this index, so pieces_ must not be reordered or shortened.
    piece.rigid->setUserIndex(static_cast<int>(pieces_.size()));
    world_.addRigidBody(piece.rigid.get());
    pieces_.push_back(std::move(piece));
}

std::vector<Impact> Simulation::step() {
    for (Piece& piece : pieces_) {
        if (piece.body) {
            load(piece);
        } else if (piece.solids.front()->moved()) {
            piece.rigid->setWorldTransform(toBullet(piece.solids.front()->placement()));
            world_.updateSingleAabb(piece.rigid.get());
        }
    }

    std::vector<Impact> impacts;
    const int substeps = substepsNeeded();
    for (int i = 0; i < substeps; ++i) {
        // With 0 as the most substeps, Bullet advances by exactly the time given. Impacts are
        // noted after each substep, as a body may have bounced away by the last one.
        world_.stepSimulation(kStepSeconds / static_cast<float>(substeps), 0);
        noteImpacts(impacts);
    }

    for (Piece& piece : pieces_) {
        if (piece.body) store(piece);
    }
    return impacts;
}

// Nothing passes through anything, however thin, while no point of it goes half its own thickness at once.
int Simulation::substepsNeeded() const {
    float needed = kLeastSubsteps;
    for (const Piece& piece : pieces_) {
        if (!piece.body) continue;
        const Body& body = *piece.body;
        // An upper bound for the fastest point: the speed, what the pull adds in a step, and the
        // spin at the farthest reach.
        const float speed = glm::length(body.velocity_) + glm::length(body.pull_) * kStepSeconds +
                            glm::length(body.spin_) * piece.radius;
        // The 0.4 stays a little under half. A body 0.02 thick that goes 0.1 in a step needs 0.1 /
        // 0.008 = 12.5, so 13 substeps of under 0.008 each. The cap on substeps takes precedence
        // over this.
        needed = std::max(needed, speed * kStepSeconds / (0.4f * piece.thickness));
    }
    return static_cast<int>(std::ceil(std::min<float>(needed, kMostSubsteps)));
}

void Simulation::noteImpacts(std::vector<Impact>& impacts) {
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
        const auto touched = [&](const btCollisionObject* object, int part) {
            Piece& piece = pieces_[object->getUserIndex()];
            piece.touching = true;
            // The index counts the children of a compound and may be -1 or mean something else for
            // other shapes. The clamp sends those to the only solid: 57 on an obstacle becomes 0.
            return piece.solids[std::clamp(part, 0, static_cast<int>(piece.solids.size()) - 1)];
        };
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points that are merely close; only those that pushed count as an
            // impact.
            if (point.getAppliedImpulse() <= 0) continue;
            const Impact impact{touched(manifold.getBody0(), point.m_index0),
                                touched(manifold.getBody1(), point.m_index1)};
            if (std::ranges::find(impacts, impact) == impacts.end()) impacts.push_back(impact);
        }
    }
}

void Simulation::load(Piece& piece) {
    const Body& body = *piece.body;
    // This must follow addRigidBody, which sets the world's gravity on the body.
    piece.rigid->setGravity(toBullet(body.pull_));
    piece.rigid->setLinearVelocity(toBullet(body.velocity_ * body.moves.axes));
    piece.rigid->setAngularVelocity(unscaledToBullet(body.spin_ * body.turns.axes));
    piece.touching = false;
}

void Simulation::store(Piece& piece) {
    Body& body = *piece.body;
    const float spinDrag = body.angularDrag + (piece.touching ? body.rollDrag : 0);
    body.velocity_ = fromBullet(piece.rigid->getLinearVelocity()) * keptAfterStep(body.drag);
    body.spin_ = unscaledFromBullet(piece.rigid->getAngularVelocity()) * keptAfterStep(spinDrag);

    const Placement center = fromBullet(piece.rigid->getWorldTransform());
    // A body that may not turn keeps its exact rotation, free of rounding from the trip through
    // Bullet.
    if (body.turns.axes != Vec3(0)) body.object().setRotation(center.rotation);
    // Bullet moves the centre of mass, so its offset is taken off again to find the object's own
    // position.
    body.object().setPosition(center.toWorld(-piece.centerOfMass));
}

}  // namespace engine

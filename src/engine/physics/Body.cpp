/*
 * Keeps a body's motion state and its place in the physics stage. Enabling lists it there and
 * wakes it; disabling takes it off again. Changes of velocity or spin through the setters wake it
 * too, while settle, called after a falling step, counts quiet steps until it may rest. Scene data
 * is read and checked at the end.
 */
#include "engine/physics/Body.h"

#include "engine/data/Registration.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Stage.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const Registration<Body> kBody("Body");

constexpr float kGravity = 9.81f;
// It is at rest when no point within the radius has strayed so far for so many steps.
constexpr float kRestRadius = 0.01f;
constexpr float kRestTravel = 0.001f;
constexpr int kRestSteps = 20;
/// What has missed every floor stops here, and costs nothing more.
constexpr float kAbyss = -100;

}  // namespace

// Takes a body that is still listed off the stage, which holds a bare pointer to it. After an
// earlier onDisable, stage_ is null and nothing happens.
Body::~Body() { onDisable(); }

void Body::onEnable() {
    stage_ = &world().physics().stage();
    stage_->bodies.push_back(this);
    stage_->changed = true;
    wake();
}

void Body::onDisable() {
    if (!stage_) return;
    std::erase(stage_->bodies, this);
    stage_->changed = true;
    stage_ = nullptr;
    falling_ = false;
}

void Body::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    wake();
}

void Body::setSpin(Vec3 spin) {
    spin_ = spin * toRadians(1);
    wake();
}

// Gravity is not divided by mass but the push is: an upward force of 19.62 on a mass of 2 just
// cancels gravity. The relative force turns with the object.
Vec3 Body::acceleration() const {
    Vec3 sum{0, gravity ? -kGravity : 0, 0};
    const auto* push = object().tryGet<ConstantForce>();
    if (push && push->isLive()) sum += (push->force + placement().rotation * push->relativeForce) / mass;
    return sum;
}

void Body::wake() {
    resting_ = false;
    stepsAtAnchor_ = 0;
}

// Travel is measured from the anchor, not from the last step, so slow creep adds up and restarts
// the count. The step that moves the anchor counts as 1, so rest comes after 20 more quiet steps.
// Below the abyss it comes at once.
void Body::settle() {
    left_ = placement();
    if (travelBetween(anchor_, left_, kRestRadius) > kRestTravel) {
        anchor_ = left_;
        stepsAtAnchor_ = 0;
    }
    if (++stepsAtAnchor_ > kRestSteps || left_.position.y < kAbyss) {
        resting_ = true;
        velocity_ = spin_ = Vec3(0);
    }
}

void Body::describe(Schema<Body>& schema) {
    schema.field("gravity", &Body::gravity).field("kinematic", &Body::kinematic).field("mass", &Body::mass);
    schema.field("bounce", &Body::bounce).field("friction", &Body::friction).field("drag", &Body::drag);
    schema.field("angularDrag", &Body::angularDrag).field("rollDrag", &Body::rollDrag);
    schema.field("lockMove", &Body::moves).field("lockTurn", &Body::turns);
    schema.field("velocity", &Body::velocity_).watch("resting", &Body::resting_);
    // Goes through setSpin because scene data gives degrees while spin_ is in radians.
    schema.custom("spin", [](Body& body, const Node& node, Reading&) { body.setSpin(toVec3(node)); });
    schema.check([](const Body& body, const Node& node) {
        if (body.mass <= 0) node.fail("a mass must be above 0");
        if (body.bounce < 0 || body.bounce > 1) node.fail("bounce goes from 0 to 1");
        if (std::min({body.friction, body.drag, body.angularDrag, body.rollDrag}) < 0) {
            node.fail("friction and drag cannot be negative");
        }
    });
}

void read(const Node& node, Reading&, Body::Freedom& freedom) {
    // Letters count from 'x', so "xz" leaves the axes as (0, 1, 0). Empty text locks nothing
    // further.
    for (const char axis : node.text()) {
        if (axis < 'x' || axis > 'z') node.fail("expected some of the letters xyz");
        freedom.axes[axis - 'x'] = 0;
    }
}

}  // namespace engine

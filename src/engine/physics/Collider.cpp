/*
 * Works out the outline of each kind of collider and ties the collider to the physics stage. The
 * first enabling makes a Solid, which then joins and leaves the stage as the collider is switched.
 * A box or sphere takes its size from its own fields, or else from the meshes on and below its
 * object. The schema checks turn down scene data that has neither.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Registration.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"
#include "engine/scene/World.h"
#include "engine/visual/Mesh.h"

namespace engine {
namespace {

const Registration<BoxCollider> kBox("BoxCollider");
const Registration<SphereCollider> kSphere("SphereCollider");
const Registration<MeshCollider> kMesh("MeshCollider");

// Children that are switched off are passed over with all that is below them; the object's own
// switch is not looked at.
bool showsMesh(const SceneObject& object) {
    return object.tryGet<Mesh>() || std::ranges::any_of(object.children(), [](const auto& child) {
               return child->switchedOn() && showsMesh(*child);
           });
}

// Here pose leads from this object's space to that of the object where the search began. Turned
// boxes are enclosed by their corners, not their vertices, so the fit may be loose.
void includeMeshes(const SceneObject& object, const Mat4& pose, Bounds& all) {
    if (const Mesh* mesh = object.tryGet<Mesh>()) {
        const Bounds& own = mesh->geometry().bounds;
        for (const Vec3& corner : kUnitCorners) {
            // A mesh from 0 to 2 along an axis has centre 1 and size 2, so its corners fall at 1 -
            // 1 and 1 + 1.
            const Vec3 point = pose * Vec4(own.center() + corner * own.size() * 0.5f, 1);
            all = {glm::min(all.min, point), glm::max(all.max, point)};
        }
    }
    for (const auto& child : object.children()) {
        if (!child->switchedOn()) continue;
        const Mat4 local = poseMatrix(child->localPosition(), child->localRotation(), child->localScale());
        includeMeshes(*child, pose * local, all);
    }
}

Bounds fittedBounds(const SceneObject& object) {
    // The object's own Mesh settles it alone, even when children have meshes too.
    if (const Mesh* mesh = object.tryGet<Mesh>()) return mesh->geometry().bounds;
    if (!showsMesh(object)) throw Fault("its collider has no size, and no Mesh to fit");
    // Starts inside out so that the first point sets both ends. The check above makes sure that
    // some mesh will.
    Bounds all{Vec3(kEndless), Vec3(-kEndless)};
    includeMeshes(object, Mat4(1), all);
    return all;
}

}  // namespace

Collider::Collider() = default;

// Defined here because deleting the Solid needs its full type, which the header only declares.
Collider::~Collider() = default;

void Collider::onEnable() {
    // The Solid is kept through disabling, so enabling again joins the same one and solid() stays
    // valid meanwhile.
    if (!solid_) solid_ = std::make_unique<Solid>(*this);
    solid_->join(world().physics().stage());
}

void Collider::onDisable() {
    if (solid_) solid_->leave();
}

ColliderOutline BoxCollider::outline() const {
    const Bounds box = size ? Bounds{*size * -0.5f, *size * 0.5f} : fittedBounds(object());
    // The pad goes on the half size, so a side of 1 with a pad of 0.1 becomes 1.2 long. The offset
    // moves a fitted box as well as a sized one.
    return {ColliderOutline::Kind::Box, box.center() + center, box.size() * 0.5f + pad};
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    schema.field("size", &BoxCollider::size).field("center", &BoxCollider::center);
    schema.field("pad", &BoxCollider::pad).field("trigger", &BoxCollider::trigger);
    schema.check([](const BoxCollider& box, const Node& node) {
        if (!box.size && !showsMesh(box.object())) node.fail("a BoxCollider needs a size, or a Mesh to fit");
        if (box.size && smallest(*box.size) < 0) node.fail("a size cannot be negative");
    });
}

ColliderOutline SphereCollider::outline() const {
    const Bounds box = radius ? Bounds{Vec3(-*radius), Vec3(*radius)} : fittedBounds(object());
    // Half the longest side is the radius: a fitted box of 2 by 1 by 1 gives 1. The ball reaches
    // the faces of a cube, but not its corners.
    return {ColliderOutline::Kind::Sphere, box.center() + center, Vec3(largest(box.size()) / 2)};
}

void SphereCollider::describe(Schema<SphereCollider>& schema) {
    schema.field("radius", &SphereCollider::radius).field("center", &SphereCollider::center);
    schema.field("trigger", &SphereCollider::trigger);
    schema.check([](const SphereCollider& ball, const Node& node) {
        if (ball.radius && *ball.radius <= 0) node.fail("a radius must be above 0");
        if (!ball.radius && !showsMesh(ball.object())) {
            node.fail("a SphereCollider needs a radius, or a Mesh to fit");
        }
    });
}

ColliderOutline MeshCollider::outline() const {
    // Relies on the check below, which demands a Mesh on the same object; meshes on children do
    // not count here.
    const std::shared_ptr<const Model>& model = object().get<Mesh>().model();
    const Bounds& bounds = model->fine.bounds;
    return {ColliderOutline::Kind::Mesh, bounds.center(), bounds.size() * 0.5f, model};
}

void MeshCollider::describe(Schema<MeshCollider>& schema) {
    schema.field("trigger", &MeshCollider::trigger);
    schema.check([](const MeshCollider& collider, const Node& node) {
        if (!collider.object().tryGet<Mesh>()) node.fail("a MeshCollider needs a Mesh on its object");
    });
}

}  // namespace engine

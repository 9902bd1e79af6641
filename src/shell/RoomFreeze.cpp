#include "shell/RoomFreeze.h"

namespace shell {
namespace {

/// The cellar's lever falls during a cut-scene, and needs its floor to land on.
bool staysSolid(const engine::MeshCollider& collider) {
    const std::string& name = collider.object().name();
    return name == "Lever_Item" || name == "floor_d1_1";
}

}  // namespace

void RoomFreeze::freeze(const engine::SceneObject& room) {
    for (auto* box : room.collect<engine::BoxCollider>()) {
        if (box->enabled()) CollidersInUse.emplace_back(box);
    }
    for (auto* mesh : room.collect<engine::MeshCollider>()) {
        if (mesh->enabled() && !staysSolid(*mesh)) CollidersInUse.emplace_back(mesh);
    }
    for (auto* body : room.collect<engine::Body>()) {
        if (body->gravity && !body->kinematic) RigidsInUse.emplace_back(body);
    }
    hold(true);
}

void RoomFreeze::restore() {
    hold(false);
    CollidersInUse.clear();
    RigidsInUse.clear();
}

void RoomFreeze::hold(bool held) const {
    for (const auto& collider : CollidersInUse) {
        if (collider) collider->setEnabled(!held);
    }
    for (const auto& body : RigidsInUse) {
        if (!body) continue;
        body->gravity = !held;
        body->kinematic = held;
    }
}

}  // namespace shell

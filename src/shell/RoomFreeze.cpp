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
        if (box->enabled()) colliders_.emplace_back(box);
    }
    for (auto* mesh : room.collect<engine::MeshCollider>()) {
        if (mesh->enabled() && !staysSolid(*mesh)) colliders_.emplace_back(mesh);
    }
    for (auto* body : room.collect<engine::Body>()) {
        if (body->gravity && !body->kinematic) bodies_.emplace_back(body);
    }
    hold(true);
}

void RoomFreeze::restore() {
    hold(false);
    colliders_.clear();
    bodies_.clear();
}

void RoomFreeze::hold(bool held) const {
    for (const auto& collider : colliders_) {
        if (collider) collider->setEnabled(!held);
    }
    for (const auto& body : bodies_) {
        if (!body) continue;
        body->gravity = !held;
        body->kinematic = held;
    }
}

}  // namespace shell

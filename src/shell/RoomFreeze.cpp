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
    forgetSwitched();
    for (auto* box : room.collect<engine::BoxCollider>()) {
        if (box->enabled()) hold(*box);
    }
    for (auto* mesh : room.collect<engine::MeshCollider>()) {
        if (mesh->enabled() && !staysSolid(*mesh)) hold(*mesh);
    }
    for (auto* body : room.collect<engine::Body>()) {
        if (body->gravity && !body->kinematic) RigidsInUse.emplace_back(body);
    }
    holdBodies(true);
}

void RoomFreeze::restore() {
    // A collider switched off by the room while it was held would otherwise come back on.
    forgetSwitched();
    for (const Held& held : CollidersInUse) held.collider->setEnabled(true);
    holdBodies(false);
    CollidersInUse.clear();
    RigidsInUse.clear();
}

void RoomFreeze::hold(engine::Collider& collider) {
    collider.setEnabled(false);
    CollidersInUse.push_back({&collider, collider.switchCount()});
}

void RoomFreeze::forgetSwitched() {
    std::erase_if(CollidersInUse, [](const Held& held) {
        return !held.collider || held.collider->switchCount() != held.switches;
    });
}

void RoomFreeze::holdBodies(bool held) const {
    for (const auto& body : RigidsInUse) {
        if (!body) continue;
        body->gravity = !held;
        body->kinematic = held;
    }
}

}  // namespace shell

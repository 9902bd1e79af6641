#pragma once

#include <memory>
#include <optional>

#include "engine/physics/ColliderOutline.h"
#include "engine/scene/Component.h"

namespace engine {

class Solid;

/// A solid that pointers, casts and bodies can meet. Switch it with setEnabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Reports what enters it instead of stopping it.
    bool trigger = false;

    /// Its shape in its object's space. It is asked for once, when the collider first becomes live.
    virtual ColliderOutline outline() const = 0;
    /// The engine's own record of it; null until it has been live.
    Solid* solid() const { return solid_.get(); }

private:
    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<Solid> solid_;
};

/// With no size it fits its object's Mesh or, if that has none, all the meshes below it.
class BoxCollider : public Collider {
public:
    std::optional<Vec3> size;
    Vec3 center{0};
    /// Added on every side, so that a small thing is easy to tap.
    Vec3 pad{0};

    ColliderOutline outline() const override;
    static void describe(Schema<BoxCollider>& schema);
};

/// With no radius it fits as a box does. It stays round: the largest of its object's scales counts.
class SphereCollider : public Collider {
public:
    std::optional<float> radius;
    Vec3 center{0};

    ColliderOutline outline() const override;
    static void describe(Schema<SphereCollider>& schema);
};

/// Has the shape of its object's Mesh; while it falls, that of the mesh's convex hull.
class MeshCollider : public Collider {
public:
    ColliderOutline outline() const override;
    static void describe(Schema<MeshCollider>& schema);
};

inline void setBoxCollider(const SceneObject& object, bool on) { object.get<BoxCollider>().setEnabled(on); }

}  // namespace engine

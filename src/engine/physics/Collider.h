#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A solid that pointers, casts and bodies can meet. Switch it with setEnabled.
class Collider : public Component {
public:
    /// Reports what enters it instead of stopping it.
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    static void describe(Schema<BoxCollider>& schema);
};

class SphereCollider : public Collider {
public:
    static void describe(Schema<SphereCollider>& schema);
};

/// Has the shape of its object's Mesh.
class MeshCollider : public Collider {
public:
    static void describe(Schema<MeshCollider>& schema);
};

inline void setBoxCollider(const SceneObject& object, bool on) { object.get<BoxCollider>().setEnabled(on); }

}  // namespace engine

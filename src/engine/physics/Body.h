#pragma once

#include "engine/physics/Placement.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;
class Reading;
struct Stage;

/// Lets its object fall, with the colliders on it and below it. It may be added and destroyed in play.
/// With no gravity, force or velocity it stays wherever code puts it.
class Body : public Component {
public:
    /// The world's axes that it is free in, as 1 or 0 for each. Scene data names the others, as in "xz".
    struct Freedom {
        Vec3 axes{1};
    };

    ~Body() override;

    bool gravity = true;
    /// Only code moves it. It keeps its velocity for when it is let go again.
    bool kinematic = false;

    float mass = 1;
    /// The part of its speed that an impact gives back.
    float bounce = 0.2f;
    float friction = 0.6f;
    // The rates, per second, at which it loses speed and spin; the last only while it touches something.
    float drag = 0;
    float angularDrag = 0.05f;
    float rollDrag = 6;
    Freedom moves;
    Freedom turns;

    /// Exactly zero once it is at rest.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// In degrees a second about the world's axes.
    void setSpin(Vec3 spin);
    bool resting() const { return resting_; }

    static void describe(Schema<Body>& schema);

private:
    friend class Dynamics;
    friend class Simulation;

    void onEnable() override;
    void onDisable() override;

    Placement placement() const { return {object().position(), normalised(object().rotation())}; }
    /// What gravity and its ConstantForce do to it now.
    Vec3 acceleration() const;
    void wake();
    /// After a step of falling: comes to rest once it has kept its place for a while.
    void settle();

    Stage* stage_ = nullptr;
    Vec3 velocity_{0};
    Vec3 spin_{0};  ///< In radians a second.
    bool resting_ = false;
    bool falling_ = false;
    Vec3 pull_{0};    ///< Its acceleration; a change wakes it.
    Placement left_;  ///< Where the last step left it.
    Placement anchor_;
    int stepsAtAnchor_ = 0;
};

void read(const Node& node, Reading&, Body::Freedom& freedom);

}  // namespace engine

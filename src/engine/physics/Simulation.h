#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Placement.h"

namespace engine {

class Body;
class BulletShape;
class Solid;
struct Stage;

/// Two colliders that pushed each other during a step.
using Impact = std::pair<Solid*, Solid*>;

/// A Bullet world for the bodies that are falling now, with every other collider as an obstacle. It holds
/// no state of the game's, so it is simply made anew whenever the stage changes.
class Simulation {
public:
    explicit Simulation(const Stage& stage);
    ~Simulation();

    /// Advances the bodies by one step and moves their objects.
    std::vector<Impact> step();

private:
    /// An obstacle, or a falling body.
    struct Piece {
        Body* body = nullptr;
        std::vector<Solid*> solids;
        std::vector<std::shared_ptr<BulletShape>> shapes;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> rigid;
        Vec3 centerOfMass{0};  ///< From the body's object, along its axes.
        float thickness = 1;
        float radius = 0;
        bool touching = false;
    };

    void addObstacle(Solid& solid);
    void addBody(Body& body, const Stage& stage);
    void enter(Piece piece);
    int substepsNeeded() const;
    void noteImpacts(std::vector<Impact>& impacts);
    static void load(Piece& piece);
    static void store(Piece& piece);

    std::vector<Piece> pieces_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Solid;
struct Stage;

/// Remembers which colliders touch, and tells both sides when that begins and ends. A pair is looked at
/// only when something has happened to it, and not at all while one of the two is switched off.
class Contacts {
public:
    /// `impacts` are the pairs that the simulation saw meet, though they may have bounced apart since.
    void update(const Stage& stage, const std::vector<std::pair<Solid*, Solid*>>& impacts);
    /// Runs the callbacks for what `update` found. They may change the stage in any way.
    void report();

private:
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool fleeting = false;  ///< It may be over already, even if neither moves again.
        bool struck = false;    ///< In this step.
    };

    /// One side's news.
    struct Notice {
        Ref<SceneObject> receiver;
        Ref<SceneObject> other;
        void (Component::*callback)(SceneObject&);
    };

    Contact* find(const Solid& a, const Solid& b);
    Contact& begin(Solid& a, Solid& b);
    void findNew(Solid& solid, const Stage& stage);
    bool ends(Contact& contact);
    void announce(const Solid& a, const Solid& b, void (Component::*callback)(SceneObject&));

    std::vector<Contact> contacts_;
    std::vector<Notice> notices_;
};

}  // namespace engine

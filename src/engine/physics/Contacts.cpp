#include "engine/physics/Contacts.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Solid.h"
#include "engine/physics/Stage.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A contact ends at a wider gap than it begins at, so that a tremble does not repeat it.
constexpr float kBeginGap = 0.00005f;
constexpr float kEndGap = 0.0008f;
/// The last hops of a fall are no new impacts.
constexpr float kHopGap = 0.005f;
/// Two things that part by less in a step move as one; the rest is rounding.
constexpr float kCarriedAlong = 0.00003f;
constexpr float kMostSweepSamples = 64;

bool isTrigger(const Solid& a, const Solid& b) { return a.collider().trigger || b.collider().trigger; }

bool falls(const Solid& solid) { return solid.body && !solid.body->kinematic && !solid.body->resting(); }

bool touch(Solid& a, Solid& b, float gap) {
    return overlap(a.bounds(), b.bounds(), gap) &&
           BulletShape::touch(*a.shape(), a.placement(), *b.shape(), b.placement(), gap);
}

float relativeTravel(const Solid& a, const Solid& b) {
    if (a.radius() < b.radius()) return relativeTravel(b, a);
    return travelBetween(a.lastPlacement().toLocal(b.lastPlacement()), a.placement().toLocal(b.placement()),
                         b.radius());
}

/// Things that merely overlap, or are carried along together, do not meet. A trigger does notice a body
/// that appears in it.
bool mayMeet(const Solid& a, const Solid& b) {
    if (&a.object() == &b.object() || (a.body && a.body == b.body)) return false;
    if ((a.arrived() || b.arrived()) && isTrigger(a, b) && (a.body || b.body)) return true;
    if (a.moved() && b.moved()) return relativeTravel(a, b) > kCarriedAlong;
    return a.moved() || b.moved();
}

/// A single jump with no finger down puts a thing somewhere else: it has not passed through what lies
/// between.
bool glides(const Solid& solid) {
    const Input& input = solid.collider().world().input();
    return solid.moved() && (solid.movedInLastStep() || (input.pointerHeld() && !input.pointerPressed()));
}

bool metOnTheWay(Solid& a, Solid& b) {
    if (!glides(a) && !glides(b)) return false;
    const float stride = (a.thickness() + b.thickness()) / 2;
    const float samples = std::min(std::ceil(relativeTravel(a, b) / stride), kMostSweepSamples);
    const auto touchAt = [&](float fraction) {
        return BulletShape::touch(*a.shape(), partWay(a.lastPlacement(), a.placement(), fraction), *b.shape(),
                                  partWay(b.lastPlacement(), b.placement(), fraction), kBeginGap);
    };
    for (float sample = 1; sample < samples; ++sample) {
        if (touchAt(sample / samples)) return true;
    }
    return false;
}

}  // namespace

void Contacts::update(const Stage& stage, const std::vector<std::pair<Solid*, Solid*>>& impacts) {
    for (const auto& [a, b] : impacts) {
        if (Contact* contact = find(*a, *b)) contact->struck = true;
    }
    // Ends come first: what leaves one trigger for the next is out of the one before it is in the other.
    std::erase_if(contacts_, [this](Contact& contact) { return ends(contact); });

    for (const auto& [a, b] : impacts) {
        if (!find(*a, *b)) begin(*a, *b).fleeting = true;
    }
    for (Solid* solid : stage.solids) {
        if (solid->moved() || solid->arrived()) findNew(*solid, stage);
    }
}

void Contacts::findNew(Solid& solid, const Stage& stage) {
    const Bounds swept = solid.sweptBounds();
    for (Solid* other : stage.solids) {
        if (!overlap(swept, other->bounds(), kBeginGap) || !mayMeet(solid, *other) || find(solid, *other))
            continue;
        if (touch(solid, *other, kBeginGap)) {
            begin(solid, *other);
        } else if (metOnTheWay(solid, *other)) {
            begin(solid, *other).fleeting = true;
        }
    }
}

Contacts::Contact* Contacts::find(const Solid& a, const Solid& b) {
    const auto found = std::ranges::find_if(contacts_, [&](const Contact& contact) {
        const auto has = [&](const Solid& solid) {
            return contact.a.get() == &solid.collider() || contact.b.get() == &solid.collider();
        };
        return has(a) && has(b);
    });
    return found == contacts_.end() ? nullptr : &*found;
}

Contacts::Contact& Contacts::begin(Solid& a, Solid& b) {
    const bool trigger = isTrigger(a, b);
    announce(a, b, trigger ? &Component::onTriggerEnter : &Component::onCollisionEnter);
    return contacts_.emplace_back(Contact{a.collider(), b.collider(), trigger});
}

bool Contacts::ends(Contact& contact) {
    if (!contact.a || !contact.b) return true;
    Solid& a = *contact.a->solid();
    Solid& b = *contact.b->solid();
    if (!a.onStage() || !b.onStage()) return false;

    const bool stirred = contact.fleeting || a.moved() || b.moved() || a.arrived() || b.arrived();
    contact.fleeting = std::exchange(contact.struck, false);
    if (!stirred || contact.fleeting) return false;
    const bool hops = !contact.trigger && (falls(a) || falls(b));
    if (touch(a, b, hops ? kHopGap : kEndGap)) return false;
    announce(a, b, contact.trigger ? &Component::onTriggerExit : &Component::onCollisionExit);
    return true;
}

void Contacts::announce(const Solid& a, const Solid& b, void (Component::*callback)(SceneObject&)) {
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        notices_.push_back({own->object(), other->object(), callback});
        if (own->body && &own->body->object() != &own->object()) {
            notices_.push_back({own->body->object(), other->object(), callback});
        }
    }
}

void Contacts::report() {
    for (const Notice& notice : std::exchange(notices_, {})) {
        if (!notice.receiver || !notice.other) continue;
        notice.receiver->notify([&](Component& component) { (component.*notice.callback)(*notice.other); });
    }
}

}  // namespace engine

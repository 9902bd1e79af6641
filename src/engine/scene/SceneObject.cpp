/*
 * Keeps the tree of scene objects and carries activity and messages to their components. Each
 * object owns its children, and it is active while it is switched on under an active owner.
 * Changes of switch or parent end in refreshActive(), which first updates the flags and the index
 * for the whole subtree and only then lets the components react. The steps that move an object,
 * adopt() and detach(), leave the active flags alone.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/data/ComponentType.h"
#include "engine/data/Description.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) { rename(name_, std::move(name)); }

void SceneObject::setTag(std::string tag) { rename(tag_, std::move(tag)); }

void SceneObject::rename(std::string& label, std::string text) {
    // The index files an active object under its present labels, so it must leave before the
    // change and return after it.
    if (active_) world_->index_->remove(*this);
    label = std::move(text);
    if (active_) world_->index_->add(*this);
}

std::string SceneObject::path() const {
    // An unnamed child of a top object called Menu gives "/Menu/(unnamed)".
    return (parent() ? parent()->path() : "") + "/" + (name_.empty() ? "(unnamed)" : name_);
}

SceneObject* SceneObject::parent() const {
    // The world's root stays hidden: an object directly below it counts as having no parent.
    return world_ && owner_ == world_->root_.get() ? nullptr : owner_;
}

SceneObject& SceneObject::child(int index) const {
    if (index < 0 || index >= std::ssize(children_))
        throw Fault(path() + " has no child " + std::to_string(index));
    return *children_[index];
}

SceneObject* SceneObject::childNamed(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    // An object is within itself, so setParent() also refuses an object as its own parent.
    return this == &ancestor || (owner_ && owner_->isWithin(ancestor));
}

SceneObject& SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = adopt(std::move(child));
    added.refreshActive();
    return added;
}

void SceneObject::setParent(SceneObject* parent) {
    SceneObject& owner = parent ? *parent : *world_->root_;
    if (&owner == owner_) return;
    // Checked before detach(), since an object hung below itself would form a ring that nothing
    // outside owns.
    if (owner.isWithin(*this)) throw Fault(path() + " cannot be put inside itself");
    // The pose is read while the old parent still holds the object, so that it can be put back
    // under the new one.
    const Mat4 pose = matrix();
    const Vec3 place = position();
    owner.adopt(detach());
    setMatrix(pose);
    setPosition(place);
    // The flags kept their old values during the move, so going from one active parent to another
    // brings no callbacks.
    refreshActive();
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->owner_ = this;
    child->attachTo(this);
    child->enter(world_);
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto slot = std::ranges::find(owner_->children_, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out of the slot first; erasing a full slot would delete this very object.
    std::unique_ptr<SceneObject> self = std::move(*slot);
    owner_->children_.erase(slot);
    owner_ = nullptr;
    attachTo(nullptr);
    return self;
}

void SceneObject::enter(World* world) {
    // A subtree shares one world, so there is nothing to do below an object that is already in it.
    if (world_ == world) return;
    world_ = world;
    for (const auto& child : children_) child->enter(world);
}

void SceneObject::setActive(bool on) {
    if (switchedOn_ == on) return;
    switchedOn_ = on;
    refreshActive();
}

void SceneObject::refreshActive() {
    std::vector<SceneObject*> changed;
    updateActiveFlags(changed);
    settle(changed);
}

// All flags change before any callback runs, so that each callback finds the whole tree as it will be.
void SceneObject::updateActiveFlags(std::vector<SceneObject*>& changed) {
    const bool active = switchedOn_ && owner_ && owner_->active_;
    // Children depend on this flag alone, apart from their own switches, so an unchanged flag ends
    // the descent.
    if (active == active_) return;
    active_ = active;
    if (active) {
        world_->index_->add(*this);
    } else {
        world_->index_->remove(*this);
    }
    changed.push_back(this);
    for (const auto& child : children_) child->updateActiveFlags(changed);
}

void SceneObject::settle(const std::vector<SceneObject*>& changed) {
    if (changed.empty()) return;
    // Routines of objects that went inactive stop before any component hears of the change.
    changed.front()->world_->routines_->stopInactive();
    for (const SceneObject* object : changed) {
        // The size is read afresh each time, since awake() or onEnable() may add a component and
        // move the vector's storage.
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->refreshLive();
    }
}

Component& SceneObject::add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // This must come before refreshLive(), which asks the object whether it is active.
    added.object_ = this;
    added.refreshLive();
    return added;
}

// These two count up to the size at the outset, since a callback may add a component.
void SceneObject::send(std::string_view message, const Argument& argument) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        const ComponentType* type = ComponentType::of(component);
        // A component without a registered type or without such a method is passed over silently.
        // One that is not live still gets the message.
        const Description::Method* method = type ? type->description().method(message) : nullptr;
        if (method)
            world_->guarded(component, [&] { method->call(dynamic_cast<void*>(&component), argument); });
    }
}

void SceneObject::notify(const std::function<void(Component&)>& event) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        // Tested just before each call, so a component that an earlier one switched off is left
        // out.
        if (component.isLive()) world_->guarded(component, [&] { event(component); });
    }
}

// Only a note for the world: nothing dies here, so a callback may destroy its own object and still
// finish.
void SceneObject::destroy() { world_->doomedObjects_.emplace_back(this); }

void SceneObject::visitSwitchedOn(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) {
        // This goes by the children's own switches, not by active_, so it also works in a tree
        // that is not active yet. The switch of the object it begins with is not looked at.
        if (child->switchedOn_) child->visitSwitchedOn(visit);
    }
}

void SceneObject::failOnMissing(const std::type_info& type) const {
    throw Fault(path() + " has no " + className(type));
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Argument.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class World;

/// The layer that casts pass through unless their mask asks for it.
inline constexpr int kIgnoreRaysLayer = 2;

/// A named pose that owns its components and its children.
class SceneObject final : public Mortal, public Transform {
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    /// "/Root/child/name", for messages.
    std::string path() const;

    /// 0 to 31; masks of casts and cameras select by it.
    int layer = 0;

    /// Its own switch. It is active when that and every ancestor's is on, and it is in a world.
    bool switchedOn() const { return switchedOn_; }
    bool isActive() const { return active_; }
    void setActive(bool on);

    /// Null for a top-level object.
    SceneObject* parent() const;
    std::span<const std::unique_ptr<SceneObject>> children() const { return children_; }
    /// A bad index is a Fault.
    SceneObject& child(int index) const;
    SceneObject* childNamed(std::string_view name) const;
    bool isWithin(const SceneObject& ancestor) const;

    SceneObject& addChild(std::unique_ptr<SceneObject> child);
    /// Moves it under `parent`, or to the top level, and keeps its pose in the world.
    void setParent(SceneObject* parent);

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    Component& add(std::unique_ptr<Component> component);

    template <class T>
    T& add() {
        return static_cast<T&>(add(std::make_unique<T>()));
    }

    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// A missing component is a Fault.
    template <class T>
    T& get() const {
        T* component = tryGet<T>();
        if (!component) failOnMissing(typeid(T));
        return *component;
    }

    /// Every component of the class on this object and on those below it that are switched on.
    template <class T>
    std::vector<T*> collect() const {
        std::vector<T*> found;
        visitSwitchedOn([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    /// Calls the method of that name on every component here that offers one.
    void send(std::string_view message, const Argument& argument = {});

    /// Hands an event to each live component here. A Fault ends only that component's callback.
    void notify(const std::function<void(Component&)>& event);

    /// It dies, with all below it, at the end of the step.
    void destroy();

    /// Null while it is being loaded, or serves as a preview model.
    World* world() const { return world_; }

private:
    friend class Component;
    friend class World;

    void enter(World* world);
    void refreshActive();
    void updateActiveFlags(std::vector<SceneObject*>& changed);
    static void settle(const std::vector<SceneObject*>& changed);
    SceneObject& adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();
    void rename(std::string& label, std::string text);
    void visitSwitchedOn(const std::function<void(Component&)>& visit) const;
    [[noreturn]] void failOnMissing(const std::type_info& type) const;

    std::string name_;
    std::string tag_;
    World* world_ = nullptr;
    SceneObject* owner_ = nullptr;  ///< The parent, or the world's hidden root.
    bool switchedOn_ = true;
    bool active_ = false;
    bool outlivesScene_ = false;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

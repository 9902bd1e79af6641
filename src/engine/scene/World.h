#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeMap.h"

namespace engine {

class Camera;
class DataFolder;
class DelayedCalls;
class Input;
class LiveComponents;
class Node;
class ObjectIndex;
class ObjectTemplate;
class Physics;
class PointerRouter;
class Routines;
class SceneLoader;
class Tweens;
struct Environment;
struct GameFile;
struct Listener;
struct Services;

/// A running game: its objects, its clock and the systems that move them. It needs no window.
class World {
public:
    /// Starts empty; the three arguments must outlive it.
    World(const DataFolder& data, const GameFile& game, Services& services);
    ~World();

    /// Advances by kStepSeconds. Throws a DataError when a scene that was asked for is faulty.
    void step();
    Steps steps() const { return steps_; }
    /// Seconds since the game started.
    float time() const { return static_cast<float>(static_cast<double>(steps_) / 60); }

    const std::string& sceneName() const { return sceneName_; }
    /// How many scenes have come in so far; tells a reload from the scene it replaced.
    int sceneCount() const { return sceneCount_; }
    /// Replaces the scene at the end of this step, or at once when called between steps.
    void loadScene(std::string_view name);
    /// Builds the scene on another thread and swaps no sooner than three steps from now. A second
    /// request meanwhile is ignored.
    void loadSceneAsync(std::string_view name);
    bool loadingScene() const;
    /// Makes the third step wait for the loading thread, so that scripted runs repeat exactly.
    void setPunctualLoads(bool punctual);

    std::span<const std::unique_ptr<SceneObject>> topLevel() const { return root_->children(); }
    SceneObject& add(std::unique_ptr<SceneObject> object);
    SceneObject& create(std::string name);
    SceneObject& copy(const ObjectTemplate& source, Vec3 position, Quat rotation);
    /// The object's top-level ancestor, with all below it, survives scene loads.
    void keepAcrossScenes(SceneObject& object);

    // Look-ups see active objects only, in the order in which they became active.
    Ref<SceneObject> find(std::string_view name) const;
    /// For an object that must be there: its absence is a Fault.
    SceneObject& named(std::string_view name) const;
    std::span<SceneObject* const> allNamed(std::string_view name) const;
    std::span<SceneObject* const> tagged(std::string_view tag) const;

    /// The live components of exactly that class, in no particular order.
    std::span<Component* const> live(const std::type_info& type) const;
    template <class T, class Visit>
    void forEachLive(Visit visit) const {
        for (Component* component : live(typeid(T))) visit(static_cast<T&>(*component));
    }

    /// The camera on the object tagged "MainCamera". Its absence is a Fault.
    Camera& mainCamera() const;
    Camera* tryMainCamera() const;

    Input& input() const { return *input_; }
    PointerRouter& pointers() const { return *pointers_; }
    Physics& physics() const { return *physics_; }
    Environment& environment() const { return *environment_; }
    Listener& listener() const { return *listener_; }
    Services& services() const { return services_; }
    const DataFolder& data() const { return data_; }
    const GameFile& game() const { return game_; }

    /// The documents that the game file lists under that resource name.
    std::vector<Node> resource(std::string_view name) const;

    /// State that belongs to the whole run rather than to a scene; one value of each class.
    template <class T>
    T& runState() {
        return runState_.get<T>();
    }

    /// Runs one callback of `owner`. If it throws, that is logged as one error and the game goes on.
    template <class Work>
    void guarded(const Component& owner, Work&& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            report(owner, failure);
        }
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class Tween;

    void report(const Component& owner, const std::exception& failure);
    void removeDoomed();
    void remove(SceneObject& object);
    void swapScene();

    const DataFolder& data_;
    const GameFile& game_;
    Services& services_;

    Steps steps_ = 0;
    bool stepping_ = false;
    std::string sceneName_;
    int sceneCount_ = 0;

    TypeMap runState_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Environment> environment_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<ObjectIndex> index_;
    std::unique_ptr<LiveComponents> components_;
    std::unique_ptr<DelayedCalls> calls_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<SceneLoader> loader_;

    std::unique_ptr<SceneObject> root_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine

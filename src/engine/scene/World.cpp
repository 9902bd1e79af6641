/*
 * Runs the game in fixed steps and owns the objects through a hidden root. A step takes input
 * first, then runs components, timed work and physics, and only at its end removes what was doomed
 * and swaps the scene. Removal is put off in this way so that running callbacks do not lose the
 * objects they work on. Look-ups by name, tag or class are answered by the index and the list of
 * live components.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/data/DataFolder.h"
#include "engine/data/GameFile.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LiveComponents.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Services.h"
#include "engine/sound/Listener.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Environment.h"

namespace engine {

World::World(const DataFolder& data, const GameFile& game, Services& services)
    : data_(data),
      game_(game),
      services_(services),
      input_(std::make_unique<Input>()),
      pointers_(std::make_unique<PointerRouter>()),
      physics_(std::make_unique<Physics>()),
      environment_(std::make_unique<Environment>()),
      listener_(std::make_unique<Listener>()),
      index_(std::make_unique<ObjectIndex>()),
      components_(std::make_unique<LiveComponents>()),
      calls_(std::make_unique<DelayedCalls>()),
      routines_(std::make_unique<Routines>()),
      tweens_(std::make_unique<Tweens>()),
      loader_(std::make_unique<SceneLoader>(data, game)),
      root_(std::make_unique<SceneObject>()) {
    // The root has no owner from which to get these two, and a new SceneObject starts with no
    // world and inactive.
    root_->world_ = this;
    root_->active_ = true;
}

// Components leave the systems that know them while those still stand.
World::~World() {
    while (!topLevel().empty()) remove(*topLevel().back());
}

void World::step() {
    // Counted first, so that calls, routines, tweens and the loader all see the number of the step
    // in progress.
    ++steps_;
    listener_->step();
    stepping_ = true;
    input_->beginStep();
    pointers_->step(*this);
    // Newcomers start before the update.
    components_->startArrivals();
    components_->update();
    calls_->runDue(steps_);
    routines_->step(steps_);
    tweens_->step(steps_);
    physics_->step();
    components_->lateUpdate();
    // Doomed objects go before the swap, so the new scene does not meet them.
    removeDoomed();
    swapScene();
    stepping_ = false;
}

void World::loadScene(std::string_view name) {
    loader_->requestNow(name);
    // Within a step the request waits for the swap at the step's end, as components are still
    // running.
    if (!stepping_) swapScene();
}

void World::loadSceneAsync(std::string_view name) { loader_->requestLater(name, steps_); }

bool World::loadingScene() const { return loader_->busy(); }

void World::setPunctualLoads(bool punctual) { loader_->punctual = punctual; }

void World::swapScene() {
    std::optional<SceneLoader::Scene> scene = loader_->take(steps_);
    if (!scene) return;
    // With the flag up, a loadScene called by an object that is leaving or arriving only files a
    // request and does not start a second swap inside this one. The old value is put back at the
    // end, because a swap can also run between steps.
    const bool wasStepping = std::exchange(stepping_, true);

    for (const auto& object : topLevel()) {
        // This only dooms the object, so the list being walked keeps its shape until removeDoomed.
        if (!object->outlivesScene_) object->destroy();
    }
    removeDoomed();
    environment_->resetForScene();
    // Name and count change before the new objects enter, so their first callbacks already see the
    // new scene.
    sceneName_ = scene->name;
    ++sceneCount_;

    std::vector<SceneObject*> arrivals;
    // The whole scene is attached and its active flags are set before settle handles the first
    // arrival.
    for (auto& object : scene->objects) root_->adopt(std::move(object)).updateActiveFlags(arrivals);
    SceneObject::settle(arrivals);
    // Whatever destroys itself on waking, such as a second loader, never starts.
    removeDoomed();
    data_.forgetDocuments();
    stepping_ = wasStepping;
}

void World::removeDoomed() {
    // Removing one thing may doom others, so this repeats until both lists are empty. Each list is
    // swapped for an empty one before it is walked, since additions would otherwise disturb the
    // loop.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            // An earlier removal may have taken it along, as when its object died; the reference
            // is then null.
            if (!component) continue;
            component->setEnabled(false);
            // This must come before the erase, which destroys the component.
            components_->forgetRemoved();
            std::erase_if(component->object().components_,
                          [doomed = component.get()](const auto& owned) { return owned.get() == doomed; });
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
            if (object) remove(*object);
        }
    }
}

// Switches off first, while the object is still in the world. The pointer that detach returns is
// not kept, so the object and all below it are destroyed there.
void World::remove(SceneObject& object) {
    object.setActive(false);
    components_->forgetRemoved();
    object.detach();
}

SceneObject& World::add(std::unique_ptr<SceneObject> object) { return root_->addChild(std::move(object)); }

SceneObject& World::create(std::string name) { return add(std::make_unique<SceneObject>(std::move(name))); }

SceneObject& World::copy(const ObjectTemplate& source, Vec3 position, Quat rotation) {
    std::unique_ptr<SceneObject> object = source.build();
    // The pose is set before the object joins, so it enters the world already in place.
    object->setLocalPosition(position);
    object->setLocalRotation(rotation);
    return add(std::move(object));
}

void World::keepAcrossScenes(SceneObject& object) {
    // Climbs to the top level, because swapScene reads the mark only there.
    if (object.parent()) return keepAcrossScenes(*object.parent());
    object.outlivesScene_ = true;
}

// Among several of that name, the one that became active first is returned; with none, the
// reference is null.
Ref<SceneObject> World::find(std::string_view name) const {
    const auto found = index_->named(name);
    return found.empty() ? nullptr : found.front();
}

SceneObject& World::named(std::string_view name) const {
    const auto found = index_->named(name);
    if (found.empty()) throw Fault("there is no active object named '" + std::string(name) + "'");
    return *found.front();
}

std::span<SceneObject* const> World::allNamed(std::string_view name) const { return index_->named(name); }

std::span<SceneObject* const> World::tagged(std::string_view tag) const { return index_->tagged(tag); }

std::span<Component* const> World::live(const std::type_info& type) const {
    return components_->ofClass(type);
}

// A tagged object whose first Camera is missing or disabled is passed over, and the next one is
// tried.
Camera* World::tryMainCamera() const {
    for (const SceneObject* object : tagged("MainCamera")) {
        if (auto* camera = object->tryGet<Camera>(); camera && camera->enabled()) return camera;
    }
    return nullptr;
}

Camera& World::mainCamera() const {
    Camera* camera = tryMainCamera();
    if (!camera) throw Fault("there is no main camera");
    return *camera;
}

std::vector<Node> World::resource(std::string_view name) const {
    std::vector<Node> documents;
    // A name that is not listed gives an empty result, not an error.
    const auto found = game_.resources.find(name);
    if (found == game_.resources.end()) return documents;
    const Node& folder = found->second;
    for (const std::string& file : data_.documentsIn(folder.text()))
        documents.push_back(data_.document(file, folder));
    return documents;
}

// Names the class, the object's path and the reason, so that the faulty component can be found
// from the log line alone.
void World::report(const Component& owner, const std::exception& failure) {
    services_.log.error(className(typeid(owner)) + " on " + owner.object().path() + ": " + failure.what());
}

}  // namespace engine

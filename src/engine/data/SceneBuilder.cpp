/*
 * Turns a list of scene data into objects with their components. The list is first expanded into
 * blueprints, then one pass creates the objects, poses them and attaches components, and a second
 * pass reads the fields of those components. Mistakes are gathered in one Faults along the way and
 * raised together, after expansion and again at the end. Paths is filled during the first pass and
 * serves both.
 */
#include "engine/data/SceneBuilder.h"

#include <cctype>

#include "engine/data/Blueprint.h"
#include "engine/data/ComponentType.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Description.h"
#include "engine/data/Faults.h"
#include "engine/data/Paths.h"
#include "engine/data/SceneAssets.h"
#include "engine/data/Values.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// The pose keys are applied before the placement's turn, which is multiplied onto the rotation
// they leave. Standing on the left, it swings the object as already turned, so copies in a ring
// keep their own `turn` relative to the ring.
void setPose(SceneObject& object, const Blueprint& blueprint) {
    const Node* at = blueprint.find("at");
    object.setLocalPosition((at ? toVec3(*at) : Vec3(0)) + blueprint.placement.offset);
    if (const Node* scale = blueprint.find("scale")) object.setLocalScale(toVec3(*scale));
    if (const Node* turn = blueprint.find("turn")) {
        if (turn->items().size() == 4) {
            object.setLocalRotation(toRotation(*turn));
        } else {
            object.setLocalEuler(toVec3(*turn));
        }
    }
    if (const auto& turn = blueprint.placement.turn) object.setLocalRotation(*turn * object.localRotation());
}

/// Takes the parts of the object's local pose as measured in another frame.
void applySpace(SceneObject& object, const Node& space, const Paths& paths) {
    Mat4 frame(1);
    if (space.text() == "metres") {
        if (const SceneObject* parent = object.parent()) {
            // The parent's position and rotation without its scale: under a parent scaled by 2, a
            // child at 1 0 0 ends up 1 from it, not 2.
            frame = poseMatrix(parent->position(), parent->rotation(), Vec3(1));
        }
    } else if (space.text() != "world") {
        const SceneObject& ancestor = paths.follow(space, object);
        if (&ancestor == &object || !object.isWithin(ancestor)) space.fail("'space' must name an ancestor");
        frame = ancestor.matrix();
    }
    // The local pose is still the numbers as written, so setPose must have run first. The
    // ancestors already have their final pose, because create finishes a parent before its
    // children.
    object.setMatrix(frame * poseMatrix(object.localPosition(), object.localRotation(), object.localScale()));
}

/// Builds in two passes, since a field may refer to an object that comes later in the file.
class Builder final : private Reading {
public:
    Builder(SceneAssets& assets, Faults& faults) : assets_(assets), faults_(faults) {}

    void create(const Blueprint& blueprint, SceneObject& object) {
        // One attempt for each key, so a bad key does not hide mistakes in the next.
        for (const Node::Entry& entry : blueprint.keys) faults_.attempt([&] { applyKey(entry, object); });
        // Comes after the keys, which set the name it is filed under, and before `space`, whose
        // path is looked up in the same index.
        paths_.add(object);
        faults_.attempt([&] {
            setPose(object, blueprint);
            if (const Node* space = blueprint.find("space")) applySpace(object, *space, paths_);
        });
        for (const Blueprint& child : blueprint.children) {
            create(child, object.addChild(std::make_unique<SceneObject>()));
        }
    }

    void readFields() {
        for (const Unread& unread : unread_) {
            // Paths in the fields are followed from the object that carries the component; see
            // object().
            current_ = &unread.component->object();
            faults_.attempt([&] {
                // Schema casts this untyped pointer straight to the component's own class. The
                // dynamic_cast gives the address of the whole object, which can differ from that
                // of its Component base.
                unread.type->description().read(unread.fields, *this, dynamic_cast<void*>(unread.component));
            });
        }
    }

private:
    struct Unread {
        Component* component;
        const ComponentType* type;
        Node fields;
    };

    const DataFolder& data() const override { return assets_.data(); }
    SceneAssets& assets() const override { return assets_; }
    SceneObject& object(const Node& path) const override { return paths_.follow(path, *current_); }

    void applyKey(const Node::Entry& entry, SceneObject& object) {
        const auto& [key, value] = entry;
        const std::string& name = key.text();
        if (name == "name") {
            object.setName(value.text());
        } else if (name == "tag") {
            object.setTag(value.text());
        } else if (name == "active") {
            object.setActive(value.boolean());
        } else if (name == "layer") {
            object.layer = toLayer(value);
        } else if (name != "at" && name != "turn" && name != "scale" && name != "space") {
            // The four names skipped above are pose keys, which create handles once the other keys
            // are done.
            addComponent(entry, object);
        }
    }

    void addComponent(const Node::Entry& entry, SceneObject& object) {
        const std::string& name = entry.key.text();
        const ComponentType* type = ComponentType::named(name == "on" ? "Bindings" : name);
        if (!type) entry.key.fail("unknown key or component '" + name + "'");
        Component& component = object.add(type->create());

        Node fields = entry.value;
        // `enabled` works for any component, so it is applied here and taken out of the fields
        // that the component's description will read.
        if (const Node* enabled = entry.value.find("enabled")) {
            component.setEnabled(enabled->boolean());
            std::vector<Node::Entry> others;
            for (const Node::Entry& field : entry.value.entries()) {
                // Compares addresses: find points at the value inside this same map.
                if (&field.value != enabled) others.push_back(field);
            }
            fields = Node::map(entry.value.where(), std::move(others));
        }
        unread_.push_back({&component, type, std::move(fields)});
    }

    SceneAssets& assets_;
    Faults& faults_;
    Paths paths_;
    std::vector<Unread> unread_;
    SceneObject* current_ = nullptr;
};

}  // namespace

Objects buildObjects(const Node& list, SceneAssets& assets) {
    Faults faults;
    const std::vector<Blueprint> blueprints = expand(list, assets.data(), faults);
    // Going on would only add a dangling reference for every object that was left out.
    faults.raise();

    Objects objects;
    Builder builder(assets, faults);
    for (const Blueprint& blueprint : blueprints) {
        // The vector may move its pointers as it grows, but the objects stay put, so the
        // references kept in Paths and the unread list hold.
        builder.create(blueprint, *objects.emplace_back(std::make_unique<SceneObject>()));
    }
    builder.readFields();
    faults.raise();
    return objects;
}

Objects buildScene(const DataFolder& data, const Node& document) {
    // SceneAssets can hand out shares of itself, so a shared pointer must own it. This one ends
    // with the statement; the assets live on only if something built has taken a share.
    return buildObjects(data.document(document.text(), document), *std::make_shared<SceneAssets>(data));
}

}  // namespace engine

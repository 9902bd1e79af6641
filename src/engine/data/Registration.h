#pragma once

#include "engine/data/ComponentType.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes a component class known to scene data. One stands beside each `describe`:
///
///     const engine::Registration<Bell> kBell("Bell");
template <class T>
struct Registration {
    explicit Registration(std::string_view name) {
        ComponentType::add(
            {name, &typeid(T), [] { return std::unique_ptr<Component>(new T); }, &descriptionOf<T>});
    }
};

/// A reference to a component is written as the path of the object that carries it.
template <class T>
void read(const Node& node, Reading& reading, Ref<T>& value) {
    value = reading.object(node).tryGet<T>();
    if (!value) node.fail("'" + node.text() + "' has no " + className(typeid(T)));
}

}  // namespace engine

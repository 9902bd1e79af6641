#pragma once

#include <memory>

#include "engine/data/Node.h"

namespace engine {

class Reading;
class SceneAssets;
class SceneObject;

/// An object with its children that is not in the world, but can be copied into it. Scene data gives
/// a prefab's name, or an object written in place.
class ObjectTemplate {
public:
    explicit operator bool() const { return assets_ != nullptr; }
    bool operator==(const ObjectTemplate& other) const { return source_ == other.source_; }

    /// A fresh tree that belongs to no world. See World::copy.
    std::unique_ptr<SceneObject> build() const;

private:
    friend void read(const Node& node, Reading& reading, ObjectTemplate& value);

    std::shared_ptr<const Node> source_;
    std::shared_ptr<SceneAssets> assets_;
};

void read(const Node& node, Reading& reading, ObjectTemplate& value);

}  // namespace engine

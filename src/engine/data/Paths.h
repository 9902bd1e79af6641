#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class SceneObject;

/// Follows the paths by which the objects of a scene that is being built refer to each other.
class Paths {
public:
    /// The object keeps its name and its place for as long as this is used.
    void add(SceneObject& object);

    /// Fails at `path` when it leads nowhere.
    SceneObject& follow(const Node& path, SceneObject& from) const;

private:
    SceneObject* nearest(std::string_view name, const SceneObject& from, const Node& path) const;
    SceneObject* childOf(const SceneObject* parent, std::string_view name, const Node& path) const;
    const std::vector<SceneObject*>& named(std::string_view name) const;

    std::unordered_map<std::string_view, std::vector<SceneObject*>> byName_;
};

}  // namespace engine

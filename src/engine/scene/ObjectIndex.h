#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

/// The active objects by name and by tag, so that a look-up costs no scan of the scene.
class ObjectIndex {
public:
    void add(SceneObject& object);
    void remove(SceneObject& object);

    std::span<SceneObject* const> named(std::string_view name) const { return lookUp(names_, name); }
    std::span<SceneObject* const> tagged(std::string_view tag) const { return lookUp(tags_, tag); }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Table = std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>>;

    static std::span<SceneObject* const> lookUp(const Table& table, std::string_view key);

    Table names_;
    Table tags_;
};

}  // namespace engine

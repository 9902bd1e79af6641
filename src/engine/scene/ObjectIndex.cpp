/*
 * Files objects under their name and tag, leaving out empty labels, and returns a view of the
 * matching list.
 */
#include "engine/scene/ObjectIndex.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void ObjectIndex::add(SceneObject& object) {
    if (!object.name().empty()) names_[object.name()].push_back(&object);
    if (!object.tag().empty()) tags_[object.tag()].push_back(&object);
}

void ObjectIndex::remove(SceneObject& object) {
    // The entry is sought under the present name, so an object must be removed before it is
    // renamed.
    if (!object.name().empty()) std::erase(names_[object.name()], &object);
    if (!object.tag().empty()) std::erase(tags_[object.tag()], &object);
}

std::span<SceneObject* const> ObjectIndex::lookUp(const Table& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) return {};
    return found->second;
}

}  // namespace engine

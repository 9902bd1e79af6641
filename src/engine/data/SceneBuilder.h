#pragma once

#include <memory>
#include <vector>

namespace engine {

class DataFolder;
class Node;
class SceneAssets;
class SceneObject;

using Objects = std::vector<std::unique_ptr<SceneObject>>;

/// Makes the objects of a list, in no world yet, so any thread may do it. Throws one DataError that
/// lists every mistake.
Objects buildObjects(const Node& list, SceneAssets& assets);

/// The same for the scene file that `document` names, with assets of its own.
Objects buildScene(const DataFolder& data, const Node& document);

}  // namespace engine

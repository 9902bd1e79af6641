#pragma once

#include "engine/visual/shapes/Shape.h"

namespace engine {

/// All triangles of the glTF file that `name` gives below `models/`, as one shape. The file holds its
/// own buffers; its materials are not used.
std::shared_ptr<const Model> readModelFile(const Node& name, Reading& reading);

}  // namespace engine

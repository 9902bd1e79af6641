#pragma once

#include <vector>

#include "engine/data/Node.h"
#include "engine/math/Math.h"

namespace engine {

class DataFolder;
class Faults;

/// Where a repeat puts one copy, relative to the pose that the object gives itself.
struct Placement {
    Vec3 offset{0};
    std::optional<Quat> turn;
};

/// One object as a scene file means it, with its prefabs, repeats and sums worked out.
struct Blueprint {
    std::vector<Node::Entry> keys;  ///< Its own keys and its components, in the order written.
    Placement placement;
    std::vector<Blueprint> children;

    const Node* find(std::string_view key) const;
};

/// Works out a list of objects. An object with a mistake is left out and noted in `faults`.
std::vector<Blueprint> expand(const Node& objects, const DataFolder& data, Faults& faults);

}  // namespace engine

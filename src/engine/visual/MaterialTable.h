#pragma once

#include <map>
#include <string>

#include "engine/data/Node.h"
#include "engine/visual/Material.h"

namespace engine {

/// The named materials of one loaded scene: every entry of every document in `materials/`.
class MaterialTable {
public:
    /// The material that `node` names, or a new one from the map that it is.
    SharedMaterial get(const Node& node, Reading& reading);

private:
    struct Entry {
        Node source;
        SharedMaterial material;
        bool beingRead = false;
    };

    void load(Reading& reading);
    const SharedMaterial& named(const Node& name, Reading& reading);
    SharedMaterial make(const Node& map, Reading& reading);

    std::map<std::string, Entry, std::less<>> entries_;
    bool loaded_ = false;
};

}  // namespace engine

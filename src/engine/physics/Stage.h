#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Body;
class Solid;

/// The colliders and bodies that are live, in the order in which they became so.
struct Stage {
    std::vector<Solid*> solids;
    std::vector<Body*> bodies;

    /// Something has come, gone, changed its shape, or begun or ceased to fall, since the last step.
    bool changed = false;
    /// Where colliders have gone from since the last step; what lay on them must fall.
    std::vector<Bounds> vacated;
};

}  // namespace engine

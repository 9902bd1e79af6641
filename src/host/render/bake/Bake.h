#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/visual/shapes/Shape.h"
#include "host/render/bake/Lightmap.h"

namespace host {

/// One round of baking, with its own copy of all that it needs: it runs while the game goes on.
struct Bake {
    struct Body {
        std::shared_ptr<const engine::Model> model;
        Mat4 pose;
        Bounds bounds;
        Vec3 albedo;
        std::vector<Chart> charts;
        std::vector<int> lamps;  ///< Indices into the bake's lamps, in the order of the layers.
        bool blocksLight = false;
        /// What is on the move darkens only its like.
        bool loose = false;
        /// All of it is to be traced, and not only what the changes may have touched.
        bool whole = false;
    };

    std::vector<Body> bodies;
    std::vector<Lamp> lamps;
    /// Where something that blocks light has come or gone.
    std::vector<Bounds> changes;

    /// Traces on all cores, and returns the new light of the charts that it has changed.
    std::vector<Lightmap::Developed> run(Lightmap& lightmap, const std::atomic<bool>& cancelled) const;
};

}  // namespace host

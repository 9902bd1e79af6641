#pragma once

#include "host/render/bake/Sites.h"
#include "host/render/bake/TriangleTree.h"

namespace host {

/// Sends out the rays of single texels. Many threads may use it at once, each for its own texels.
class Tracer {
public:
    Tracer(const Bake& bake, Lightmap& lightmap);

    /// Finds whether the site is buried, which lamps it sees and what light it throws back.
    void traceLamps(const Site& site) const;
    /// Finds its openness and its bounce. Every site's lamps must have been traced.
    void traceSurroundings(const Site& site) const;

private:
    std::vector<TriangleTree::Triangle> collectTriangles();
    bool isBuried(const Site& site) const;
    float shareSeen(const Site& site, const Lamp& lamp) const;

    const Bake& bake_;
    Lightmap& lightmap_;
    std::vector<std::array<Vec2, 3>> texelsOfCorners_;
    TriangleTree tree_;
    std::vector<Vec3> directions_;
};

}  // namespace host

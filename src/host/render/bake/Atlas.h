#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/render/scene/Stage.h"

namespace host {

/// Gives out the charts of the baked light, on shelves of like height.
class Atlas {
public:
    /// Starts afresh, at the finest texels that keep these props within the time for a bake.
    void layOut(std::span<Prop* const> props);
    /// Adds those that have no charts yet. False when there is no room.
    bool extend(std::span<Prop* const> props);

    int rowsUsed() const { return nextRow_; }

private:
    struct Shelf {
        int y, height, used;
    };

    std::optional<Chart> place(glm::ivec2 size);

    std::vector<Shelf> shelves_;
    int nextRow_ = 0;
    float coarseness_ = 1;
};

}  // namespace host

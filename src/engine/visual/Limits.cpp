/*
 * Guards numbers from scene data: a value out of bounds makes the node fail with a message that
 * names it.
 */
#include "engine/visual/Limits.h"

#include <fmt/core.h>

#include "engine/data/Node.h"

namespace engine {

// Both ends are allowed: for 1 to 64, 64 passes and 65 fails.
void requireWithin(const Node& where, std::string_view what, double value, double low, double high) {
    if (value < low || value > high) where.fail(fmt::format("{} must be from {} to {}", what, low, high));
}

void requirePositive(const Node& where, std::string_view what, std::initializer_list<float> values) {
    for (float value : values) {
        if (value <= 0) where.fail(fmt::format("{} must be above zero", what));
    }
}

}  // namespace engine

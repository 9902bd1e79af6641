#pragma once

#include <vector>

#include "foley/Layer.h"

namespace foley {

/// The finished sound, as one or two channels.
std::vector<Samples> mix(const Recipe& recipe);

}  // namespace foley

#pragma once

#include <vector>

#include "foley/Signal.h"

namespace foley {

/// Adds `share` of a room that rings for `seconds` to one or two channels of equal length.
void addReverb(std::vector<Samples>& channels, double share, double seconds);

}  // namespace foley

#pragma once

#include <cstdint>
#include <vector>

#include "foley/Signal.h"

namespace foley {

struct Layer;

/// Fills the samples with one raw sound at any level; the mix gives it its envelope and its gain.
using Voice = void (*)(Samples& out, const Layer& layer, Random& random);

/// One line of a recipe. docs/sound.md says what each key means.
struct Layer {
    Voice voice = nullptr;
    std::uint64_t seed = 0;

    double at = 0;
    double length = 0.3;
    double gain = 0;
    double pan = 0;
    Curve pitch{{440}};
    double bright = 0.5;
    double q = 1;
    Curve rate{{0}};
    double rough = 0.8;

    double attack = 0.002;
    double release = 0.02;
    double decay = 0;
    Curve shape{{1}};
    double below = 0;
    double above = 0;

    double times = 1;
    Curve every{{0.1}};
    double over = 0;
    double vary = 0;
    double fade = 0;
    double rise = 0;
};

/// A whole sound.
struct Recipe {
    std::vector<Layer> layers;
    double loudness = -22;
    double room = 0.12;  ///< The share of reverberation.
    double roomSeconds = 0.5;
    double loop = 0;  ///< Its length, if it loops.
    bool stereo = false;
};

}  // namespace foley

#pragma once

#include "foley/Layer.h"

// Each of these is a Voice.
namespace foley {

// Struck things (Struck.cpp). They ring for the layer's length.
void wood(Samples& out, const Layer& layer, Random& random);
void stone(Samples& out, const Layer& layer, Random& random);
void metal(Samples& out, const Layer& layer, Random& random);
void glass(Samples& out, const Layer& layer, Random& random);
void coin(Samples& out, const Layer& layer, Random& random);
void bell(Samples& out, const Layer& layer, Random& random);

// Struck and plucked instruments (Struck.cpp). They ring as long as their pitch lets them.
void musicBox(Samples& out, const Layer& layer, Random& random);
void marimba(Samples& out, const Layer& layer, Random& random);
void piano(Samples& out, const Layer& layer, Random& random);
void harp(Samples& out, const Layer& layer, Random& random);

// Held tones (Tones.cpp).
void sine(Samples& out, const Layer& layer, Random& random);
void square(Samples& out, const Layer& layer, Random& random);
void saw(Samples& out, const Layer& layer, Random& random);
void flute(Samples& out, const Layer& layer, Random& random);
void pad(Samples& out, const Layer& layer, Random& random);

// Air and friction (Friction.cpp).
void noise(Samples& out, const Layer& layer, Random& random);
void creak(Samples& out, const Layer& layer, Random& random);

}  // namespace foley

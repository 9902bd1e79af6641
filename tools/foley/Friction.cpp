#include <algorithm>
#include <cmath>

#include "foley/Voices.h"

namespace foley {
namespace {

/// Glides between random values in [0, 1], at uneven intervals.
class Wander {
public:
    explicit Wander(Random& random) : random_(random) {}

    double next(double perSecond) {
        progress_ += pace_ * perSecond / kRate;
        if (progress_ >= 1) {
            progress_ = 0;
            pace_ = 0.5 + random_.unit();
            from_ = to_;
            to_ = random_.unit();
        }
        return from_ + (to_ - from_) * progress_ * progress_ * (3 - 2 * progress_);
    }

private:
    Random& random_;
    double from_ = 0.5, to_ = 0.5, progress_ = 1, pace_ = 1;
};

}  // namespace

void noise(Samples& out, const Layer& layer, Random& random) {
    Filter first(1000), second(1000);
    Wander grain(random);
    double level = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = static_cast<double>(i) / out.size();
        if (i % 32 == 0) {
            const double hertz = layer.pitch.at(progress);
            first.tune(hertz, layer.q);
            second.tune(hertz, layer.q);
            level = 1 / std::sqrt(hertz);  // A higher band is wider, and would be louder.
        }
        const double rate = layer.rate.at(progress);
        const double bump = rate > 0 ? std::pow(grain.next(rate), 3) * 3 : 1;
        out[i] = second(first(level * random.signedUnit()).band).band * std::lerp(1, bump, layer.rough);
    }
}

// A dry joint sticks and slips many times a second, and each slip knocks the body that it belongs to.
void creak(Samples& out, const Layer& layer, Random& random) {
    Samples slips(out.size() + 1);
    Wander pressure(random), drift(random);
    double strain = 0.9;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double force = 0.25 + pressure.next(14);
        const double unsteady = 1 + 0.3 * layer.rough * (drift.next(11) - 0.5);
        const double step = layer.rate.at(static_cast<double>(i) / out.size()) * unsteady / kRate;
        strain += step;
        if (strain < 1) continue;
        // The slip falls between two samples; rounding it would roughen a high squeak.
        const double late = (strain - 1) / step;
        slips[i] += force * late;
        slips[i + 1] += force * (1 - late);
        strain += 0.05 * layer.rough * random.signedUnit() - 1;
    }
    for (const double ratio : {1., 1.58, 2.31, 3.4, 4.7, 6.6}) {
        Filter mode(layer.pitch.at(0) * ratio, layer.q);
        const double level = std::pow(ratio, 2 * layer.bright - 2);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += level * mode(slips[i]).band;
    }
}

}  // namespace foley

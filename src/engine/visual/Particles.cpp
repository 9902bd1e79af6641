/*
 * Works out a stream of particles afresh at each call, storing none of them. play and stop only
 * set started_ and stopped_, in seconds of world steps. alive numbers particles in order of birth,
 * finds the numbers that may still be living and draws each one's randomness from its number, so
 * the same step, settings and place give the same particles. Values set on the component go before
 * those of the look's recipe.
 */
#include "engine/visual/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/visual/Limits.h"
#include "engine/visual/Scatter.h"

namespace engine {

const Registration<Particles> kParticles("Particles");

namespace {

// The defaults of one look. The rows of kRecipes must keep the order of Particles::Look, because
// recipeOf uses the enum's value as the index.
struct Recipe {
    Color color, endColor;
    float rate, life, size, speed, spread, gravity, area;
    float growth;  ///< The size at death, as a share of that at birth.
    float sway;    ///< Sideways, in sizes.
    float streak;  ///< Seconds of travel that one particle shows.
    float fadeIn;  ///< Share of its life.
    bool shines;
};

// clang-format off
constexpr Recipe kRecipes[] = {
    // color                      endColor                    rate life   size    speed  spread gravity area   growth sway  streak fadeIn shines
    {{1, 0.72f, 0.28f, 0.75f},    {1, 0.2f, 0.03f, 0.5f},     46,  0.6f,  0.13f,  0.2f,  9,     -0.6f,  0.045f, 0.25f, 0.16f, 0.11f, 0.15f, true},
    {{0.9f, 0.92f, 0.95f, 0.22f}, {0.9f, 0.92f, 0.95f, 0.1f}, 14,  2.2f,  0.08f,  0.2f,  12,    -0.03f, 0.04f,  3.6f,  0.5f,  0,     0.2f,  false},
    {{1, 0.92f, 0.6f, 1},         {1, 0.4f, 0.1f, 1},         70,  0.8f,  0.016f, 1.1f,  55,    2,      0.02f,  0.5f,  0,     0.03f, 0.02f, true},
    {{0.62f, 0.8f, 0.95f, 0.6f},  {0.85f, 0.94f, 1, 0.5f},    160, 0.55f, 0.024f, 0.5f,  6,     5,      0.012f, 1.3f,  0,     0.03f, 0.02f, false},
    {{0.86f, 0.7f, 0.42f, 1},     {0.72f, 0.56f, 0.32f, 1},   320, 0.6f,  0.009f, 0.2f,  9,     3,      0.014f, 1,     0,     0.012f, 0.02f, false},
    {{1, 0.92f, 0.75f, 0.4f},     {1, 0.92f, 0.75f, 0.4f},    8,   7,     0.014f, 0.025f, 180,  0,      1.5f,   1,     3,     0,     0.4f,  true},
};
// clang-format on

constexpr float kLongestLife = 30;
constexpr double kMostAlive = 2000;

const Recipe& recipeOf(Particles::Look look) { return kRecipes[static_cast<int>(look)]; }

/// A direction at most `spread` degrees off +Y, from two numbers between 0 and 1.
Vec3 withinCone(float spread, float first, float second) {
    // Picking the height evenly, not the angle, spreads directions evenly over the cap of the
    // sphere. At 180 degrees up runs from 1 to -1, which is every direction; at 60 it stays
    // between 1 and 0.5.
    const float up = lerp(1, std::cos(toRadians(spread)), first);
    const float out = std::sqrt(1 - up * up);
    return {out * std::cos(2 * kPi * second), up, out * std::sin(2 * kPi * second)};
}

}  // namespace

void Particles::play() {
    // A new start would drop the particles under way, so a call while it plays does nothing.
    if (isPlaying()) return;
    started_ = now();
    stopped_ = duration > 0 ? started_ + duration : std::numeric_limits<double>::infinity();
}

// The minimum keeps an earlier end, so a late call does not prolong the emission.
void Particles::stop() { stopped_ = std::min(stopped_, now()); }

bool Particles::isPlaying() const { return now() < stopped_; }

bool Particles::shines() const { return recipeOf(look).shines; }

std::vector<Particles::Particle> Particles::alive() const {
    const Recipe& recipe = recipeOf(look);
    const float longest = life.value_or(recipe.life);
    // Rate times life is held to kMostAlive: a life of 30 seconds allows at most about 67 a
    // second.
    const double perSecond = std::min<double>(rate.value_or(recipe.rate), kMostAlive / longest);
    // Only the look's value is scaled; a size set on the component is taken as it is. Speed,
    // gravity and area work alike.
    const float born = size.value_or(recipe.size * scale);
    const Vec3 box = area.value_or(Vec3(recipe.area * scale));
    // Negative gravity lifts, as in the first recipe.
    const Vec3 pull = -kUp * gravity.value_or(recipe.gravity * scale);
    const Color first = color.value_or(recipe.color);
    // With only color set, the particles keep it to the end and do not drift to the look's
    // endColor.
    const Color last = endColor.value_or(color.value_or(recipe.endColor));
    const Vec3 origin = object().position();
    const Quat turn = normalised(object().rotation());
    const double elapsed = now() - started_;
    // Births end at stopped_ while elapsed runs on, so those already born age and die out. Before
    // the first play both times are 0 and nothing is emitted.
    const double emitted = std::min(elapsed, stopped_ - started_);
    // Streams in different places get different numbers: local position (1, 0, 2) gives 131 + 178
    // = 309.
    const int seed = static_cast<int>(glm::dot(object().localPosition(), Vec3(131, 57, 89)));

    std::vector<Particle> particles;
    // Skips all that must be dead. With 46 a second, a life of 0.6 and 10 seconds elapsed, i runs
    // from 432 to 459. Rounding down may let in one dead particle, which the test of spent drops.
    for (auto i = std::llround(std::max(0.0, elapsed - longest) * perSecond); i < emitted * perSecond; ++i) {
        const auto random = [&](int which) { return scatter(i, which, seed); };
        const auto age = static_cast<float>(elapsed - i / perSecond);
        // Each lives between 0.7 and 1 times the longest life, so longest remains a true bound for
        // the loop's start.
        const float spent = age / (longest * lerp(0.7f, 1, random(0)));
        if (spent >= 1) continue;

        const Vec3 start = turn * (box * (Vec3(random(1), random(2), random(3)) - 0.5f));
        const Vec3 launch = turn * withinCone(spread.value_or(recipe.spread), random(4), random(5)) *
                            (speed.value_or(recipe.speed * scale) * lerp(0.75f, 1.15f, random(6)));
        const float phase = 2 * kPi * random(7) + spent * 5;
        // The factor spent makes the sway grow from zero, so a particle starts at its birthplace.
        const Vec3 sway = Vec3(std::sin(phase), 0, std::cos(phase * 1.3f)) * (recipe.sway * born * spent);

        Color shade = lerp(first, last, spent);
        // Fades in over the share fadeIn, and out over the last 40% of life: at spent 0.8 the
        // factor is 0.5.
        shade.a *= std::min({1.f, spent / recipe.fadeIn, (1 - spent) * 2.5f});
        particles.push_back({origin + start + launch * age + pull * (age * age / 2) + sway,
                             (launch + pull * age) * recipe.streak,
                             born * lerp(1, recipe.growth, spent) * lerp(0.7f, 1.1f, random(8)), shade});
    }
    return particles;
}

void Particles::onEnable() {
    if (!autoplay) return;
    play();
    // No life may exceed kLongestLife, so with the start moved back that far, the first particles
    // are already dying and the flow is full at once.
    if (duration == 0) started_ -= kLongestLife;
}

void Particles::onDisable() { started_ = stopped_ = 0; }

double Particles::now() const { return static_cast<double>(world().steps()) * kStepSeconds; }

void Particles::describe(Schema<Particles>& schema) {
    schema.custom("look", [](Particles& self, const Node& node, Reading&) {
        self.look = node.choice<Look>({"flame", "steam", "sparks", "water", "sand", "dust"});
    });
    schema.field("scale", &Particles::scale).field("color", &Particles::color);
    schema.field("endColor", &Particles::endColor).field("rate", &Particles::rate);
    schema.field("life", &Particles::life).field("size", &Particles::size).field("speed", &Particles::speed);
    schema.field("spread", &Particles::spread).field("gravity", &Particles::gravity);
    schema.field("area", &Particles::area).field("duration", &Particles::duration);
    schema.field("autoplay", &Particles::autoplay).watch("isPlaying", &Particles::isPlaying);
    schema.method("play", &Particles::play).method("stop", &Particles::stop);
    schema.check([](Particles& self, const Node& node) {
        // An unset value is replaced by 1, which passes, as the recipe's own will be used.
        requirePositive(node, "scale and rate", {self.scale, self.rate.value_or(1)});
        requireWithin(node, "life", self.life.value_or(1), 0.01, kLongestLife);
    });
}

}  // namespace engine

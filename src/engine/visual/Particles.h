#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A stream of particles along its object's up axis. It keeps only the times at which it started and
/// stopped: where each particle is follows from those, so it costs nothing until it is drawn.
class Particles : public Component {
public:
    enum class Look { Flame, Steam, Sparks, Water, Sand, Dust };

    /// Lengths are metres, whatever the object's scale. What is unset comes from the look.
    Look look = Look::Flame;
    float scale = 1;  ///< Multiplies the look's size, speed, gravity and area.
    std::optional<Color> color;
    std::optional<Color> endColor;
    std::optional<float> rate;  ///< Per second.
    std::optional<float> life;
    std::optional<float> size;
    std::optional<float> speed;
    std::optional<float> spread;  ///< Degrees off the axis.
    std::optional<float> gravity;
    std::optional<Vec3> area;  ///< The box in which they are born.
    /// It stops by itself after so many seconds; 0 for never.
    float duration = 0;
    /// It is in full flow whenever it becomes live.
    bool autoplay = false;

    void play();
    /// Those under way live out their time.
    void stop();
    bool isPlaying() const;

    struct Particle {
        Vec3 position;
        Vec3 streak;  ///< How far it is drawn out along its way.
        float size;
        Color color;
    };
    /// Those that are alive now, in the world's space.
    std::vector<Particle> alive() const;
    /// Whether they add light, and do not cover what is behind them.
    bool shines() const;

    static void describe(Schema<Particles>& schema);

private:
    void onEnable() override;
    void onDisable() override;
    double now() const;

    double started_ = 0;
    double stopped_ = 0;
};

}  // namespace engine

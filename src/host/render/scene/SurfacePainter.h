#pragma once

#include <array>
#include <map>
#include <tuple>

#include "host/render/gl/PictureCache.h"
#include "host/render/gl/Program.h"
#include "host/render/patterns/PatternCache.h"
#include "host/render/scene/Lamp.h"
#include "host/render/scene/Stage.h"

namespace host {

class ShadowMaps;

/// The lamps of one mesh as indices into the frame's lamps, those with baked shadows first.
struct LampSet {
    static constexpr std::uint16_t kNone = 0xffff;

    static LampSet of(const Prop& prop, const Lighting& lighting);

    std::array<std::uint16_t, kLampsPerMesh> lamps{};
    int count = 0;

    auto operator<=>(const LampSet&) const = default;
};

/// Makes the state in which meshes of one material are drawn. The baked light must be bound already.
class SurfacePainter {
public:
    /// The first of the three texture units of the baked light, and that of the shadow maps.
    static constexpr int kBakedUnit = 3;
    static constexpr int kShadowUnit = 6;
    /// The sizes of the shader, in lamps. Each is a wait for the compiler, and each lamp costs time.
    static constexpr std::array kLampSlots{4, kLampsPerMesh};
    /// The size that serves a mesh lit by that many lamps.
    static int slotsFor(int lamps);

    SurfacePainter(PatternCache& patterns, PictureCache& pictures);

    /// The arguments must last until the next call; `shadows` may be null.
    void begin(const View& view, const Lighting& lighting, const ShadowMaps* shadows);
    /// With the shader of `slots` lamps in place of the one that the lamps need, where it is not 0.
    void prepare(const engine::Material& material, const LampSet& lamps, int slots = 0);

    /// How the material's pictures are read.
    static Sampling samplingOf(const engine::Material& material);

private:
    const gl::Program& programFor(int lamps, bool picture);
    void setMaterial(const gl::Program& program, const engine::Material& material);
    void setLamps(const gl::Program& program, const LampSet& set, int slots) const;

    PatternCache& patterns_;
    PictureCache& pictures_;
    gl::Texture white_;
    std::map<std::tuple<int, bool, bool>, gl::Program> programs_;

    const View* view_ = nullptr;
    const Lighting* lighting_ = nullptr;
    const ShadowMaps* shadows_ = nullptr;
    const gl::Program* lastProgram_ = nullptr;
};

}  // namespace host

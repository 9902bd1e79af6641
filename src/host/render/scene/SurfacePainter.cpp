/*
 * Sets up the shader program, textures and uniforms with which a mesh of a given material and set
 * of lamps is drawn. LampSet::of() picks the lamps for a prop, begin() fixes the view, lighting
 * and shadows of a pass, and prepare() then runs before each change of material or lamps. Programs
 * are compiled on first use and kept by lamp slots, pictures and shadows. What holds for the whole
 * pass is sent again only when the program changes, while material and lamps are sent every time.
 */
#include "host/render/scene/SurfacePainter.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/render/bake/LightTextures.h"
#include "host/render/scene/ShadowMaps.h"
#include "host/render/scene/SurfaceShader.h"
#include "host/render/scene/Tone.h"

namespace host {

using engine::Material;

// A baked lamp must sit in the slot of its place in `bakedLamps`, because the shader picks the
// baked shadow by slot. If the second of three is dark, its slot stays kNone and the third does
// not move up. The count is still 3, and other lamps follow from slot 3 on.
LampSet LampSet::of(const Prop& prop, const Lighting& lighting) {
    LampSet set;
    set.lamps.fill(kNone);
    if (prop.material().unlit) return set;

    const float brightest = brightestOn(lighting.lamps, prop.bounds);
    // Kept between calls to spare allocations, which ties this function to one thread.
    static std::vector<std::pair<float, std::uint16_t>> others;
    others.clear();
    for (std::uint16_t i = 0; i < lighting.lamps.size(); ++i) {
        const Lamp& lamp = lighting.lamps[i];
        if (lamp.color == Vec3(0)) continue;
        const auto baked = std::ranges::find(prop.bakedLamps, lamp.id);
        if (baked != prop.bakedLamps.end()) {
            set.lamps[baked - prop.bakedLamps.begin()] = i;
        } else if (lamp.countsOn(prop.bounds, brightest)) {
            others.emplace_back(-lamp.weightFor(prop.bounds), i);
        }
    }

    set.count = static_cast<int>(prop.bakedLamps.size());
    // Weights are stored negated, so sorting puts the heaviest first and the cut drops the
    // faintest. With 12 lamps per mesh and 3 baked, 9 others fit. When all fit they stay in the
    // order of the lighting.
    if (const std::size_t room = kLampsPerMesh - set.count; others.size() > room) {
        std::ranges::sort(others);
        others.resize(room);
    }
    for (const auto& [weight, lamp] : others) set.lamps[set.count++] = lamp;
    return set;
}

SurfacePainter::SurfacePainter(PatternCache& patterns, PictureCache& pictures)
    : patterns_(patterns), pictures_(pictures), white_(2, 2, GL_RGBA8, true) {
    // Stands in for a missing picture: the shader multiplies by it, and white changes nothing. The
    // call after this fills the 1 by 1 mip level and relies on the texture still being bound.
    white_.write(std::vector<std::uint8_t>(16, 255).data(), GL_RGBA);
    glTexSubImage2D(GL_TEXTURE_2D, 1, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, "\xff\xff\xff\xff");
}

void SurfacePainter::begin(const View& view, const Lighting& lighting, const ShadowMaps* shadows) {
    view_ = &view;
    lighting_ = &lighting;
    shadows_ = shadows;
    // Makes the next prepare() send the view and light again, even to the program that was used
    // last.
    lastProgram_ = nullptr;
}

// A `slots` below the number of lamps leaves out the last ones, which are never the baked ones
// unless those alone exceed it.
void SurfacePainter::prepare(const Material& material, const LampSet& lamps, int slots) {
    if (slots == 0) slots = slotsFor(lamps.count);
    const gl::Program& program = programFor(slots, material.picture || material.emissionPicture);
    program.use();
    if (&program != lastProgram_) {
        lastProgram_ = &program;
        program.set("uToClip", view_->toClip);
        program.set("uEye", view_->eye);
        program.set("uAmbient", lighting_->ambient * lighting_->exposure);
        program.set("uBounce", lighting_->bounce * (lighting_->exposure * Lightmap::kBrightestBounce));
        if (shadows_) shadows_->setUniforms(program, kShadowUnit);
    }
    setMaterial(program, material);
    setLamps(program, lamps, slots);
}

// Entries of a std::map do not move, so the returned reference and `lastProgram_` stay valid as
// programs are added.
const gl::Program& SurfacePainter::programFor(int lamps, bool picture) {
    const bool shadows = shadows_ != nullptr;
    const auto known = programs_.find({lamps, picture, shadows});
    if (known != programs_.end()) return known->second;

    // GLSL needs functions declared before their use, so the shared code goes ahead of the surface
    // code.
    const std::string fragment =
        std::string(kDevelopGlsl).append(shadows ? ShadowMaps::kGlsl : "").append(kSurfaceFragmentGlsl);
    const std::string defines =
        fmt::format("#define LAMPS {}\n#define PICTURE {:d}\n#define SHADOWS {:d}\n#define ATLAS_ROWS {}.0\n",
                    lamps, picture, shadows, kAtlasSize);
    const std::string vertex = std::string(LightTextures::kBakedRowsGlsl).append(kSurfaceVertexGlsl);
    const gl::Program& program =
        programs_.try_emplace({lamps, picture, shadows}, vertex, fragment, defines).first->second;
    // The order of names sets the units: 0 to 2 for pattern and pictures, then 3 to 5 for the
    // baked light, which has to agree with kBakedUnit. Shadow maps start after them.
    program.use();
    int unit = 0;
    for (const char* sampler :
         {"uPattern", "uPicture", "uEmissionPicture", "uIndirect", "uLampsSeen", "uMoreLampsSeen"}) {
        program.set(sampler, unit++);
    }
    return program;
}

// Up to 4 lamps take the small shader; a fifth already takes the full size.
int SurfacePainter::slotsFor(int lamps) {
    return lamps <= kLampSlots.front() ? kLampSlots.front() : kLampsPerMesh;
}

Sampling SurfacePainter::samplingOf(const Material& material) {
    return {.repeat = material.pictureSize.has_value(), .powerOfTwoSides = true};
}

void SurfacePainter::setMaterial(const gl::Program& program, const Material& material) {
    if (material.picture || material.emissionPicture) {
        const Sampling sampling = samplingOf(material);
        for (int unit = 1; const engine::Picture& picture : {material.picture, material.emissionPicture}) {
            (picture ? pictures_.texture(*picture, sampling) : white_).bind(unit++);
        }
        // Either half is zero, so the shader's sum picks fitted coordinates or metres. A picture
        // of 2 by 0.5 m gives (0, 0, 0.5, 2), and 3 m across is 1.5 repeats. Reading `pictureSize`
        // relies on `repeat` being set only when it has a value.
        program.set("uPictureAxes",
                    sampling.repeat ? Vec4(0, 0, 1.f / *material.pictureSize) : Vec4(1, 1, 0, 0));
    }
    patterns_.texture(material).bind(0);

    const Vec2 repeats = 1.f / material.size;
    // Slopes are bytes around 128. The shader turns 255 into 127/255, and this factor brings that
    // back to exactly kSteepest.
    const float steepest = PatternCache::kSteepest * 255 / 127;
    program.set("uColor", Vec4(toLinear(material.color), engine::clamp(material.color.a, 0, 1)));
    program.set("uSecondColor", toLinear(material.secondColor()));
    program.set("uEmission", toLinear(material.emission) * material.brightness);
    // The shader adds x times the first pair to y times the second. For a size of 2 by 0.5 m, the
    // point (1, 3) becomes (0.5, 6), or (1.5, 2) when turned.
    program.set("uPatternAxes",
                material.turned ? Vec4(0, repeats.y, repeats.x, 0) : Vec4(repeats.x, 0, 0, repeats.y));
    program.set("uFinish",
                Vec4(material.roughness, material.metal, material.contrast, -material.bump * steepest));
    program.set("uBlend", Vec4(engine::clamp(material.opacity, 0, 1), material.blend != Material::Blend::Add,
                               material.unlit, !material.isTransparent()));
}

// Slot 2 fills values 6 to 8. All slots are sent, empty ones as zeros, because the shader always
// runs the first four, and a zero colour adds no light where an earlier mesh's lamp would remain.
void SurfacePainter::setLamps(const gl::Program& program, const LampSet& set, int slots) const {
    std::array<Vec4, 3 * kLampsPerMesh> values{};
    for (int slot = 0; slot < std::min(set.count, slots); ++slot) {
        const std::uint16_t index = set.lamps[slot];
        if (index == LampSet::kNone) continue;
        const Lamp& lamp = lighting_->lamps[index];
        values[3 * slot] = Vec4(lamp.position, lamp.inverseRangeSquared);
        values[3 * slot + 1] = Vec4(lamp.color * (lighting_->flicker[index] * lighting_->exposure),
                                    shadows_ ? shadows_->numberOf(lamp) : 0);
        values[3 * slot + 2] = lamp.cone;
    }
    program.set("uLamps", std::span<const Vec4>(values).first(3 * slots));
    program.set("uLampCount", std::min(set.count, slots));
}

}  // namespace host

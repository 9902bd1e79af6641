#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/visual/Pattern.h"
#include "engine/visual/Picture.h"

namespace engine {

template <class T>
class Schema;

/// How a surface looks. docs/rendering.md explains the fields.
struct Material {
    enum class Blend { Solid, Fade, Add };

    std::string name;
    Color color;
    std::optional<Color> color2;  ///< Without it, a darker `color`.
    float roughness = 0.6f;
    float metal = 0;

    Pattern pattern;
    Vec2 size{1};  ///< Of one repeat of the pattern, in metres.
    bool turned = false;
    float contrast = 1;
    float bump = 1;

    Picture picture;
    std::optional<Vec2> pictureSize;  ///< Repeats the picture, in place of fitting it to each side.

    Color emission = kBlack;
    float brightness = 1;
    Picture emissionPicture;
    float glow = 0;

    Blend blend = Blend::Solid;
    float opacity = 1;
    bool unlit = false;
    bool twoSided = false;

    Color secondColor() const;
    /// From 0 to 1: the colour's alpha times `opacity`.
    float alpha() const;
    bool isTransparent() const { return blend != Blend::Solid || alpha() < 1; }
    bool emits() const { return brightness > 0 && emission.r + emission.g + emission.b > 0; }

    /// Draws it blended, after all that is solid, whatever its alpha. This is all that the blend
    /// factors, depth writing, keywords and queue of a fade come to.
    void makeFading() { blend = Blend::Fade; }

    bool operator==(const Material&) const = default;

    // The properties that scripts write by name. An unknown name is a Fault.
    void setNumber(std::string_view property, float value);
    void setPicture(std::string_view property, Picture picture);

    static void describe(Schema<Material>& schema);
};

/// Scene data gives a name from the materials folder, or a map written in place.
using SharedMaterial = std::shared_ptr<Material>;

void read(const Node& node, Reading& reading, SharedMaterial& material);
std::string show(const SharedMaterial& material);

}  // namespace engine

/*
 * Reads materials from scene data, checks their numbers and lets scripts change them by name.
 * describe ties keys to members, with custom readers for what lies in the nested Pattern, which a
 * pointer to a member of Material cannot reach. A component's material field comes in through the
 * read of a SharedMaterial, which asks the scene's MaterialTable, so users of one name share one
 * object.
 */
#include "engine/visual/Material.h"

#include "engine/data/SceneAssets.h"
#include "engine/data/Schema.h"
#include "engine/visual/Limits.h"
#include "engine/visual/MaterialTable.h"

namespace engine {

namespace {

// The names stand in the order of Pattern::Kind, so a new kind needs its place in both lists.
void readKind(Material& material, const Node& node, Reading&) {
    material.pattern.kind =
        node.choice<Pattern::Kind>({"none",     "noise", "wood",   "boards",  "plaster", "stripes", "damask",
                                    "diamonds", "stone", "blocks", "bricks",  "tiles",   "checks",  "marble",
                                    "brushed",  "rust",  "cloth",  "leather", "paper",   "stars"});
}

// Columns come first: [8, 2] is 8 across and 2 up. Both are checked before the pattern is touched.
void readCells(Material& material, const Node& node, Reading& reading) {
    std::array<int, 2> cells{};
    read(node, reading, cells);
    for (int count : cells) requireWithin(node, "cells", count, 1, 64);
    material.pattern.columns = cells[0];
    material.pattern.rows = cells[1];
}

// Makes one reader for each of joint, edge and cover, which differ only in the member they fill.
auto patternShare(float Pattern::*member) {
    return [member](Material& material, const Node& node, Reading& reading) {
        read(node, reading, material.pattern.*member);
        requireWithin(node, "a share", material.pattern.*member, 0, 1);
    };
}

void check(Material& material, const Node& node) {
    requireWithin(node, "roughness", material.roughness, 0, 1);
    requireWithin(node, "metal", material.metal, 0, 1);
    requirePositive(node, "size", {material.size.x, material.size.y});
    // Unset means that the picture is fitted to each side, so there is nothing to check.
    if (const auto& size = material.pictureSize) requirePositive(node, "pictureSize", {size->x, size->y});
}

}  // namespace

Color Material::secondColor() const {
    constexpr float kDarker = 0.6f;
    // Orange (1, 0.5, 0) gives (0.6, 0.3, 0). The alpha of color is not passed on.
    return color2.value_or(Color{color.r * kDarker, color.g * kDarker, color.b * kDarker});
}

float Material::alpha() const { return clamp(color.a, 0, 1) * clamp(opacity, 0, 1); }

void Material::setNumber(std::string_view property, float value) {
    if (property == "_Transparency") {
        // The value is used as opacity: 1 is full and 0 is clear.
        opacity = value;
    } else if (property == "_Mode") {
        // 0 and 1 give Solid, 2 and above give Fade; Add cannot be reached from here.
        blend = value >= 2 ? Blend::Fade : Blend::Solid;
    } else if (property != "_SrcBlend" && property != "_DstBlend" && property != "_ZWrite") {
        // Those three follow from the mode.
        throw Fault("a material has no number '" + std::string(property) + "'");
    }
}

void Material::setPicture(std::string_view property, Picture value) {
    if (property == "_MainTex") {
        picture = std::move(value);
    } else if (property == "_EmissionMap") {
        emissionPicture = std::move(value);
    } else {
        throw Fault("a material has no picture '" + std::string(property) + "'");
    }
}

void Material::describe(Schema<Material>& schema) {
    schema.field("name", &Material::name).ignores({"base"});  // The table has dealt with the base.
    schema.field("color", &Material::color).field("color2", &Material::color2);
    schema.field("roughness", &Material::roughness).field("metal", &Material::metal);

    schema.custom("pattern", readKind).custom("cells", readCells);
    schema.custom("joint", patternShare(&Pattern::joint)).custom("edge", patternShare(&Pattern::edge));
    schema.custom("cover", patternShare(&Pattern::cover));
    schema.custom("seed",
                  [](Material& self, const Node& node, Reading&) { self.pattern.seed = node.integer(); });
    schema.field("size", &Material::size).field("turned", &Material::turned);
    schema.field("contrast", &Material::contrast).field("bump", &Material::bump);

    schema.field("picture", &Material::picture).field("pictureSize", &Material::pictureSize);
    schema.field("emission", &Material::emission).field("brightness", &Material::brightness);
    schema.field("emissionPicture", &Material::emissionPicture).field("glow", &Material::glow);

    schema.custom("blend", [](Material& self, const Node& node, Reading&) {
        self.blend = node.choice<Blend>({"solid", "fade", "add"});
    });
    schema.field("opacity", &Material::opacity).field("unlit", &Material::unlit);
    schema.field("twoSided", &Material::twoSided).check(check);
}

void read(const Node& node, Reading& reading, SharedMaterial& material) {
    material = reading.assets().table<MaterialTable>().get(node, reading);
}

// A material written in place may have no name, and then shows as empty text, as null does.
std::string show(const SharedMaterial& material) { return material ? material->name : ""; }

}  // namespace engine

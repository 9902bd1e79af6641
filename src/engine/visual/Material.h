#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/visual/Picture.h"

namespace engine {

/// How a surface looks.
struct Material {
    std::string name;
    Color color;
    Color emission = kBlack;

    // The properties that scripts write by name. An unknown name is a Fault.
    void setNumber(std::string_view property, float value);
    void setPicture(std::string_view property, Picture picture);
};

/// Scene data gives a name from the materials folder, or a map written in place.
using SharedMaterial = std::shared_ptr<Material>;

void read(const Node& node, Reading& reading, SharedMaterial& material);
std::string show(const SharedMaterial& material);

}  // namespace engine

#pragma once

#include <string>

#include "foley/Layer.h"

// What a layer's line may say. An unknown name or a value out of range throws std::runtime_error.
namespace foley {

/// A layer with that voice, and the envelope that suits it.
Layer layerOf(const std::string& voice);
void setKey(Layer& layer, const std::string& key, const std::string& value);

}  // namespace foley

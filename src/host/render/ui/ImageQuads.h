#pragma once

#include "engine/ui/Image.h"
#include "host/render/ui/Placement.h"
#include "host/render/ui/UiBatch.h"

namespace host {

/// Adds an image with its shadow and border. `picture` is its sprite's texture, if it has one.
void addImage(UiBatch& batch, const engine::Image& image, const gl::Texture* picture,
              const Placement& placement);

}  // namespace host

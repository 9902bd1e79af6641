#pragma once

#include "engine/ui/Text.h"
#include "host/render/text/Typesetter.h"
#include "host/render/ui/Placement.h"
#include "host/render/ui/UiBatch.h"

namespace host {

/// Adds a text, fitted to its rectangle, with its shadow.
void addText(UiBatch& batch, const engine::Text& text, Typesetter& typesetter, const Placement& placement);

}  // namespace host

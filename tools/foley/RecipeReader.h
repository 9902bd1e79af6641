#pragma once

#include <istream>
#include <string>

#include "foley/Layer.h"

namespace foley {

/// Throws a std::runtime_error that reads "FILE:LINE: what is wrong".
Recipe readRecipe(std::istream& text, const std::string& file);

}  // namespace foley

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text in capitals, by the full Unicode mapping.
std::string upperCase(std::string_view text);

}  // namespace engine

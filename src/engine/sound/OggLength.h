#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How many seconds the contents of an Ogg Vorbis file last, found without decoding them. Empty when
/// they are something else, are cut short, or fail a checksum.
std::optional<float> oggLength(std::string_view bytes);

}  // namespace engine

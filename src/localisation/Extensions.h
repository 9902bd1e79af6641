#pragma once

#include <algorithm>
#include <string_view>

namespace Ostrevel::Extensions {

/// An empty text has no lines; a final line feed begins one more.
inline int LinesCount(std::string_view str) {
    return str.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(str, '\n'));
}

}  // namespace Ostrevel::Extensions

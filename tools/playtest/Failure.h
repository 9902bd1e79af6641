#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace playtest {

/// Why a script does not hold. The runner puts "SCRIPT:LINE: " before it.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> format, Values&&... values) {
    throw Failure(fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace playtest

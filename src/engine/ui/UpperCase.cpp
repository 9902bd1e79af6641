/*
 * Converts text to capitals with libunistring.
 */
#include "engine/ui/UpperCase.h"

#include <unicase.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string upperCase(std::string_view text) {
    std::size_t length = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // Given no buffer, the library allocates the result, so it is released with free. On failure
    // it returns null and the text comes back unchanged.
    const std::unique_ptr<std::uint8_t, void (*)(void*)> upper(
        u8_toupper(bytes, text.size(), nullptr, nullptr, nullptr, &length), std::free);
    return upper ? std::string(upper.get(), upper.get() + length) : std::string(text);
}

}  // namespace engine

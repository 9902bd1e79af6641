/*
 * Produces short class names for messages and throws the Fault of an empty Ref.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void failOnEmptyRef() { throw Fault("an empty reference was used"); }

}  // namespace engine

/*
 * Collects error messages as distinct lines, in the order they came, and can throw them again as
 * one error.
 */
#include "engine/data/Faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr std::size_t kMostLines = 100;

}  // namespace

void Faults::add(const DataError& error) {
    std::istringstream message(error.what());
    // A message may itself hold several lines, as one from `raise` does, so each is compared on
    // its own. Once the list is full, further lines are dropped.
    for (std::string line; lines_.size() < kMostLines && std::getline(message, line);) {
        if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(line);
    }
}

void Faults::raise() const {
    if (!lines_.empty()) throw DataError(fmt::to_string(fmt::join(lines_, "\n")));
}

}  // namespace engine

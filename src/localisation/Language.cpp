/*
 * Turns languages into names and names into languages; both name lists must keep the order of
 * `kLanguages`.
 */
#include "localisation/Language.h"

#include "engine/data/Node.h"

namespace Ostrevel {

std::string show(Language language) {
    constexpr std::array kNames{"English", "Russian", "Kazakh"};
    // The enum counts from 1, so `Kazakh`, which is 3, has its name at index 2.
    return kNames.at(static_cast<std::size_t>(language) - 1);
}

void read(const engine::Node& node, engine::Reading&, Language& language) {
    language = kLanguages[node.choice<std::size_t>({"English", "Russian", "Kazakh"})];
}

}  // namespace Ostrevel

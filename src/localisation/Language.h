#pragma once

#include <array>
#include <string>

namespace engine {
class Node;
class Reading;
}  // namespace engine

namespace Ostrevel {

enum class Language { English = 1, Russian = 2, Kazakh = 3 };

inline constexpr std::array kLanguages{Language::English, Language::Russian, Language::Kazakh};

/// Its name, which is also how scene data spells it.
std::string show(Language language);
void read(const engine::Node& node, engine::Reading&, Language& language);

}  // namespace Ostrevel

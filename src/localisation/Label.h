#pragma once

#include <string>
#include <vector>

#include "localisation/Language.h"

namespace Ostrevel {

struct Translation {
    Language key = Language::Russian;
    std::string value;
};

/// One text of the game in all its languages.
class Label {
public:
    static constexpr const char* defaultText = "not translated ";

    int id = 0;
    /// The first entry of a language is the one that counts.
    std::vector<Translation> translations;

    /// With an empty text in every language.
    explicit Label(int id = 0);

    /// Gives a label without any text an empty one in every language.
    void InitTranslations();
    /// A language that it lacks is added with the `defaultText`.
    std::string Get(Language language);
    void Set(Language language, std::string str);
    /// The languages that it has, each once.
    std::vector<Language> Keys() const;
    Label CopyWithOtherId(int newId) const;
};

// For logs.
std::string show(const Translation& translation);
std::string show(const Label& label);

}  // namespace Ostrevel

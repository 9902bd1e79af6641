/*
 * Keeps the translations of one text as a list of pairs, searched from the front by language.
 * Reading can change a label: `Get` stores a placeholder for a language that is missing, and
 * `Keys` then reports that language too.
 */
#include "localisation/Label.h"

#include <algorithm>

namespace Ostrevel {

Label::Label(int id) : id(id) { InitTranslations(); }

void Label::InitTranslations() {
    // A single entry is enough to stop this, so it does not fill the gaps of a partly translated
    // label.
    if (!translations.empty()) return;
    for (Language language : kLanguages) translations.push_back({language});
}

std::string Label::Get(Language language) {
    const auto found = std::ranges::find(translations, language, &Translation::key);
    if (found != translations.end()) return found->value;
    // From now on the placeholder is an entry like any other, which later calls find and `Set`
    // replaces.
    translations.push_back({language, defaultText});
    return defaultText;
}

void Label::Set(Language language, std::string str) {
    const auto found = std::ranges::find(translations, language, &Translation::key);
    if (found != translations.end()) {
        found->value = std::move(str);
    } else {
        translations.push_back({language, std::move(str)});
    }
}

std::vector<Language> Label::Keys() const {
    std::vector<Language> keys;
    for (const Translation& translation : translations) {
        if (std::ranges::count(keys, translation.key) == 0) keys.push_back(translation.key);
    }
    return keys;
}

Label Label::CopyWithOtherId(int newId) const {
    // The new label starts with an empty text in every language, so a language missing here is
    // present but empty in the copy, and `Get` does not give it the placeholder.
    Label copy(newId);
    for (const auto& [key, value] : translations) copy.Set(key, value);
    return copy;
}

std::string show(const Translation& translation) { return show(translation.key) + ":" + translation.value; }

std::string show(const Label& label) {
    return "Label (id:" + std::to_string(label.id) + ")." + std::to_string(label.translations.size()) +
           " translations";
}

}  // namespace Ostrevel

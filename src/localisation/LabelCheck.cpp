/*
 * Checks label ids against a map from each id to the document that gives it. Ids in scene data
 * come through `readLabelId`, which builds the map at the first id and keeps it with the assets.
 * Ids in code are gathered in `labelsInCode` and compared by the registered game check, which
 * builds a map of its own. Building a map also checks the documents, for missing texts and
 * repeated ids.
 */
#include "localisation/LabelCheck.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/data/Check.h"
#include "engine/data/DataFolder.h"
#include "engine/data/GameFile.h"
#include "engine/data/SceneAssets.h"
#include "engine/data/Values.h"
#include "localisation/LabelLiteral.h"
#include "localisation/LabelsData.h"

namespace Ostrevel {
namespace {

/// The document that gives each id.
using LabelHomes = std::map<int, std::string>;

// An unset map has not been built yet, while an empty one was built and found no labels. Without
// the difference, content that has no labels would be searched again for each id.
struct CheckedLabels {
    std::optional<LabelHomes> homes;
};

void requireAllTexts(const Label& label, const engine::Node& where) {
    for (Language language : kLanguages) {
        const auto found = std::ranges::find(label.translations, language, &Translation::key);
        if (found == label.translations.end() || found->value.empty()) {
            where.fail("label " + std::to_string(label.id) + " has no text in " + show(language));
        }
    }
}

LabelHomes checkLabels(const engine::DataFolder& data, const engine::Node& asker) {
    LabelHomes homes;
    for (const std::string& name : data.documentsIn("labels")) {
        const engine::Node document = data.document(name, asker);
        for (const auto& [id, texts] : document.entries()) {
            const Label label = readLabel(id, texts);
            requireAllTexts(label, id);
            // `emplace` leaves an existing entry alone, so for a repeated id `home` still names
            // the document that gave it first.
            const auto [home, isNew] = homes.emplace(label.id, name);
            if (!isNew) id.fail("label " + id.text() + " is already given in " + home->second);
        }
    }
    return homes;
}

void checkLabelsInCode(const engine::DataFolder& data, const engine::GameFile& game) {
    const auto table = game.resources.find("LabelsData");
    // A game without the table has nothing to compare with, so the ids in its code go unchecked.
    if (table == game.resources.end()) return;
    const LabelHomes homes = checkLabels(data, table->second);
    for (int id : labelsInCode()) {
        if (!homes.contains(id))
            table->second.fail("there is no label " + std::to_string(id) + ", which the code sets");
    }
}

const engine::GameCheck kLabelsInCode(checkLabelsInCode);

}  // namespace

std::set<int>& labelsInCode() {
    // Made at the first call, because the `kLabelListed` variables insert into it during start-up,
    // in an order across source files that the language does not fix.
    static std::set<int> ids;
    return ids;
}

int readLabelId(const engine::Node& node, engine::Reading& reading) {
    std::optional<LabelHomes>& homes = reading.assets().table<CheckedLabels>().homes;
    if (!homes) homes = checkLabels(reading.data(), node);

    const int id = node.integer();
    // An empty map means that the content gives no labels, and then any integer passes.
    if (!homes->empty() && !homes->contains(id)) node.fail("there is no label " + std::to_string(id));
    return id;
}

}  // namespace Ostrevel

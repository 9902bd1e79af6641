/*
 * Loads the run's label table at its first use, turning each entry of its documents into a
 * `Label`.
 */
#include "localisation/LabelsData.h"

#include "engine/data/Node.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"

namespace Ostrevel {

LabelsData& LabelsData::instance(engine::World& world) {
    LabelsData& table = world.runState<LabelsData>();
    if (table.loaded_) return table;
    // Set before the documents are read, so that a table which stays empty is not loaded again at
    // each call.
    table.loaded_ = true;

    const std::vector<engine::Node> documents = world.resource("LabelsData");
    if (documents.empty()) {
        world.services().log.debug("LabelsData: loaded instance from resources is null, created instance");
    }
    for (const engine::Node& document : documents) {
        for (const auto& [id, texts] : document.entries()) table.labels.push_back(readLabel(id, texts));
    }
    return table;
}

Label readLabel(const engine::Node& id, const engine::Node& texts) {
    Label label(id.integer());
    // The constructor has added an empty text for each language. Left in, those would be found
    // first and hide the texts read below.
    label.translations.clear();
    for (const auto& [code, text] : texts.entries()) {
        // The position of a code in this list is its index in `kLanguages`, so the two must keep
        // the same order: "ru" is at 1, and so is `Russian`.
        label.translations.push_back({kLanguages[code.choice<std::size_t>({"en", "ru", "kk"})], text.text()});
    }
    return label;
}

}  // namespace Ostrevel

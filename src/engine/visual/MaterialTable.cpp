/*
 * Turns a node into a material, either by name or from a map written in place. The first get loads
 * the entries of all documents, but a named material is only made when first asked for, so a base
 * may stand in a later document than its user.
 */
#include "engine/visual/MaterialTable.h"

#include <fmt/core.h>

#include "engine/data/DataFolder.h"
#include "engine/data/Schema.h"

namespace engine {

SharedMaterial MaterialTable::get(const Node& node, Reading& reading) {
    if (!loaded_) load(reading);
    return node.isMap() ? make(node, reading) : named(node, reading);
}

void MaterialTable::load(Reading& reading) {
    loaded_ = true;
    for (const std::string& name : reading.data().documentsIn("materials")) {
        const Node document = reading.data().document(name, Node());
        for (const auto& [key, value] : document.entries()) {
            const auto [place, added] = entries_.emplace(key.text(), Entry{value});
            if (added) continue;
            // emplace keeps the first entry, so its source can tell where the name was taken.
            const Location& first = place->second.source.where();
            key.fail(
                fmt::format("the material '{}' is already at {}:{}", key.text(), *first.file, first.line));
        }
    }
}

const SharedMaterial& MaterialTable::named(const Node& name, Reading& reading) {
    const auto place = entries_.find(name.text());
    if (place == entries_.end()) name.fail("unknown material '" + name.text() + "'");

    Entry& entry = place->second;
    if (!entry.material) {
        if (entry.beingRead) name.fail("the material '" + name.text() + "' is its own base");
        // Marks the entry while make follows its bases. If a is based on b and b on a, the second
        // visit to a finds the mark and fails instead of recursing forever.
        entry.beingRead = true;
        entry.material = make(entry.source, reading);
        // Otherwise a material with a base would keep the name copied from it.
        if (!entry.source.find("name")) entry.material->name = name.text();
    }
    return entry.material;
}

SharedMaterial MaterialTable::make(const Node& map, Reading& reading) {
    const Node* base = map.find("base");
    // The base is copied, so the keys read next override it here and leave the shared one as it
    // was.
    auto material = base ? std::make_shared<Material>(*get(*base, reading)) : std::make_shared<Material>();
    read(map, reading, *material);
    return material;
}

}  // namespace engine

/*
 * Reads the font and the alignments of a text from scene data, refusing a font that is not in
 * kFontNames.
 */
#include "engine/ui/Lettering.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Node.h"

namespace engine {

void Lettering::readFont(Lettering& lettering, const Node& node, Reading&) {
    if (std::ranges::count(kFontNames, node.text()) == 0) {
        node.fail(fmt::format("unknown font '{}'; there are {}", node.text(), fmt::join(kFontNames, ", ")));
    }
    lettering.font = node.text();
}

void read(const Node& node, Reading&, Lettering::Align& align) {
    // The words stand in the order of the enumerators; keep the two lists in step.
    align = node.choice<Lettering::Align>({"left", "center", "right"});
}

void read(const Node& node, Reading&, Lettering::VerticalAlign& align) {
    align = node.choice<Lettering::VerticalAlign>({"top", "middle", "bottom"});
}

}  // namespace engine

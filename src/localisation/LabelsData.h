#pragma once

#include <vector>

#include "localisation/Label.h"

namespace engine {
class World;
}

namespace Ostrevel {

/// The label table. Each of its documents maps ids to texts: `16: {en: ..., ru: ..., kk: ...}`.
class LabelsData {
public:
    std::vector<Label> labels;
    /// Answers for every id that the table lacks.
    Label defaultLabel{-1};

    /// The run's table, loaded at first use from the resource "LabelsData".
    static LabelsData& instance(engine::World& world);

private:
    bool loaded_ = false;
};

/// One entry of a label document, with just the texts that are written there.
Label readLabel(const engine::Node& id, const engine::Node& texts);

}  // namespace Ostrevel

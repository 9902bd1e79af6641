#pragma once

#include "shell/MenuScr.h"

namespace glue {

/// Keeps its object on the entry that is selected in the level selector.
class SelectionRing : public engine::Component {
public:
    engine::Ref<shell::MenuScr> menu;

    static void describe(engine::Schema<SelectionRing>& schema);

private:
    void lateUpdate() override;
};

}  // namespace glue

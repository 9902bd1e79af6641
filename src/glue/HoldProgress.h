#pragma once

#include "shell/HoldResetButton.h"

namespace glue {

/// Stretches its object from nothing to its full width while the reset button is held.
class HoldProgress : public engine::Component {
public:
    engine::Ref<shell::HoldResetButton> button;

    static void describe(engine::Schema<HoldProgress>& schema);

private:
    void lateUpdate() override;

    float held_ = 0;
};

}  // namespace glue

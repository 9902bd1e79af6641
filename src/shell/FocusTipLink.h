#pragma once

#include "engine/ui/Image.h"

namespace shell {

/// Keeps an image on the screen over this object.
class FocusTipLink : public engine::Component {
public:
    engine::Ref<engine::Image> tip;

    static void describe(engine::Schema<FocusTipLink>& schema);

private:
    void update() override;
};

}  // namespace shell

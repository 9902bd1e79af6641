#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace glue {

/// A control that leads to an address in the game's settings. Without that address it is not shown.
class LinkControl : public engine::Component {
public:
    std::string setting;

    void open();

    static void describe(engine::Schema<LinkControl>& schema);

private:
    void start() override;
    std::string address() const;
};

}  // namespace glue

#pragma once

#include <array>

#include "engine/data/BoundCall.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// An object's `on` key: the calls that its pointer events make.
class Bindings : public Component {
public:
    void onPointer(const PointerEvent& event) override;
    /// Whether some event makes this call: "method", or "method argument".
    bool makes(std::string_view call) const;

    static void describe(Schema<Bindings>& schema);

private:
    std::array<std::vector<BoundCall>, 7> calls_;  ///< By the kind of event.
};

}  // namespace engine

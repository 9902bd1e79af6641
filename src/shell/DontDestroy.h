#pragma once

#include "engine/scene/Component.h"

namespace shell {

/// Keeps the first loader, with the canvas that it stands on, for the whole run, and removes the copy
/// that each later scene brings.
class DontDestroy : public engine::Component {
public:
    static void describe(engine::Schema<DontDestroy>&) {}

private:
    void awake() override;
};

}  // namespace shell

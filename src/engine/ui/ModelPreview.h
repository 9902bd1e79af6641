#pragma once

#include "engine/data/ObjectTemplate.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a model, fitted to its rectangle and slowly turning.
class ModelPreview : public Graphic {
public:
    void showModel(const ObjectTemplate& model);

    static void describe(Schema<ModelPreview>& schema);
};

}  // namespace engine

#pragma once

#include "boxlevels/shape/BoxLevel.h"

namespace prototype {

/// A box with the shape of a level and no puzzle: four sides that can be framed.
class TestBox : public boxlevels::BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);

    static void describe(engine::Schema<TestBox>& schema);

private:
    void update() override;

    Object Focus0, Focus90, Focus180, Focus270;
};

}  // namespace prototype

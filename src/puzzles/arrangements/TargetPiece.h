#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// A pose that a `Piece` is to be brought into: that of its own object.
class TargetPiece : public engine::Component {
public:
    bool CheckIsCorrect(const engine::Transform& piece) const;

    static void describe(engine::Schema<TargetPiece>& schema);

private:
    bool CheckIsPositionCloseEnough(const engine::Transform& piece) const;
    bool CheckIsRotationCloseEnough(const engine::Transform& piece) const;
    bool CheckIsAnyRotationCloseEnough(const engine::Transform& piece) const;

    float positionTolerance = 1;
    float rotationTolerance = 1;
    /// Any turn of the pose about the world's Z will do.
    bool isAnyOrientationOK = false;
};

}  // namespace puzzles

/*
 * Decides whether a piece's pose is near enough to that of this object. Position and rotation must
 * both pass, each against its own tolerance, and position is tested first because it is the
 * cheaper test. Nothing is stored, so the answer depends only on the two poses and the settings.
 */
#include "puzzles/arrangements/TargetPiece.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<TargetPiece> kTargetPiece("TargetPiece");

void TargetPiece::describe(engine::Schema<TargetPiece>& schema) {
    schema.field("positionTolerance", &TargetPiece::positionTolerance);
    schema.field("rotationTolerance", &TargetPiece::rotationTolerance);
    schema.field("isAnyOrientationOK", &TargetPiece::isAnyOrientationOK);
}

bool TargetPiece::CheckIsCorrect(const engine::Transform& piece) const {
    return CheckIsPositionCloseEnough(piece) && CheckIsRotationCloseEnough(piece);
}

bool TargetPiece::CheckIsPositionCloseEnough(const engine::Transform& piece) const {
    // The comparison is strict, so a tolerance of 0 accepts nothing, not even an exact match.
    return glm::distance(object().position(), piece.position()) < positionTolerance;
}

bool TargetPiece::CheckIsRotationCloseEnough(const engine::Transform& piece) const {
    if (isAnyOrientationOK) return CheckIsAnyRotationCloseEnough(piece);
    return engine::angleBetween(object().rotation(), piece.rotation()) < rotationTolerance;
}

bool TargetPiece::CheckIsAnyRotationCloseEnough(const engine::Transform& piece) const {
    const engine::Quat degree = engine::rotationAbout(engine::kForward, 1);
    const engine::Quat actual = piece.rotation();
    engine::Quat candidate = object().rotation();
    // Tries the pose itself, then turns it about the world's Z in steps of one degree. A piece
    // turned by 30.4 degrees is thus 0.4 from its nearest candidate. A piece that fits none costs
    // all 360 comparisons.
    for (int k = 0; k < 360; ++k, candidate = degree * candidate) {
        if (engine::angleBetween(candidate, actual) < rotationTolerance) return true;
    }
    return false;
}

}  // namespace puzzles

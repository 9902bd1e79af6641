#pragma once

#include <vector>

#include "engine/visual/Material.h"
#include "puzzles/arrangements/TargetPiece.h"

namespace puzzles {

/// The figure of the library's secret room. Turned close to a target pose, it glides onto it for good.
class Piece : public engine::Component {
public:
    /// Degrees of turn for a pixel of the finger's movement.
    float DEGREES_INCREMENT = 1;

    void RotateHorizontally(float degrees);
    void RotateVertically(float degrees);
    void Move(float x, float y, float z);
    /// Gives its mesh back the material that it was made with.
    void Unselect();
    void ShowSelf() { object().setActive(true); }
    void HideSelf() { object().setActive(false); }
    void ShowTarget() { targetPieces.front()->object().setActive(true); }
    void HideTarget() { targetPieces.front()->object().setActive(false); }

    static void describe(engine::Schema<Piece>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void awake() override;
    void update() override;

    void turn(engine::Vec3 axis, float degrees);
    void CheckIsCorrect();
    void place(engine::SceneObject& target);
    engine::Routine LerpTowardTarget(Object target);

    std::vector<engine::Ref<TargetPiece>> targetPieces;
    bool canRotateHorizontally = false;
    bool canRotateVertically = false;
    bool canMove = false;
    std::vector<Object> hints;  ///< Hidden when it is placed.
    std::vector<Object> hands;  ///< Shown then.
    Object Level, FocusSecretRoom;
    bool IsCorrect = false;
    engine::SharedMaterial originalMaterial;
};

}  // namespace puzzles

#pragma once

#include "engine/scene/Component.h"

namespace camera {

/// Tilts its object a little with the device, whose heading it takes a second after the start.
class GyroCamera : public engine::Component {
public:
    /// Switches it on, whatever the argument, and takes the heading anew.
    void SetEnabled(bool);

    static void describe(engine::Schema<GyroCamera>& schema);

private:
    void start() override;
    void update() override;

    void ApplyGyroRotation();
    void ApplyCalibration();
    engine::Routine CalibrateYAngle(float delay);

    float _initialYAngle = 0;
    float _appliedGyroYAngle = 0;
    float _calibrationYAngle = 0;
    /// The share of the remaining turn that is made in each frame.
    float _smoothing = 0.1f;
    bool calibrating_ = false;
    /// "GyroRaw", which holds the attitude in the world's axes and shows it as a debug label.
    engine::Ref<engine::SceneObject> _rawGyroRotation;
};

}  // namespace camera

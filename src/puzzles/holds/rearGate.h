#pragma once

#include "engine/visual/Light.h"
#include "puzzles/holds/TwoFingerPull.h"

namespace puzzles {

/// The scarab's wings. Held apart while the sun disc is in place, they open a pair of the chest's doors.
class rearGate : public TwoFingerPull {
public:
    static void describe(engine::Schema<rearGate>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void start() override { attach(*WingLeft, *WingRight); }
    void update() override;
    void onComplete() override;

    void showProgress();
    void followFingers();

    Object box, WingLeft, WingRight;
    Object RA;  ///< The disc, whose third part glows.
    engine::Ref<engine::Light> RaLight;
    engine::Color startRAcolor, endRAcolor;
};

}  // namespace puzzles

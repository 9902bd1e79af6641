#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/HoldTimer.h"

namespace puzzles {

/// Mixed into a pair of sliders that two fingers pull apart and hold for four ticks of a second.
class TwoFingerPull : public engine::Component {
public:
    /// 0 is the left slider, and any other number the right.
    void pressBut(int but) { (but == 0 ? lbsel : rbsel) = true; }
    void releaseBut(int but) { (but == 0 ? lbsel : rbsel) = false; }

protected:
    template <class Pull>
    static void describePull(engine::Schema<Pull>& schema) {
        schema.method("pressBut", &TwoFingerPull::pressBut).method("releaseBut", &TwoFingerPull::releaseBut);
        schema.watch("actionDone", &TwoFingerPull::actionDone).watch("timerA", &TwoFingerPull::timerA);
        schema.ignores({"leftBstate", "rightBstate", "AnimEnded"});
    }

    /// At the start: notes where the sliders rest.
    void attach(engine::SceneObject& left, engine::SceneObject& right);
    /// A slider that no finger holds goes home at one unit a second.
    void springBack();
    /// Counts while `held`. A hold that is taken up again gets its first tick at once.
    void count(bool held);

    virtual void onTick() {}
    virtual void onComplete() = 0;

    bool lbsel = false;
    bool rbsel = false;
    engine::Vec3 stposLB{0};
    engine::Vec3 stposRB{0};
    HoldTimer timer;
    int timerA = 0;
    bool actionDone = false;

private:
    engine::Routine ticks();

    engine::Ref<engine::SceneObject> left_;
    engine::Ref<engine::SceneObject> right_;
    engine::Routine ticks_;
};

}  // namespace puzzles

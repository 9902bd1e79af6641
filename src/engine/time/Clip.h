#pragma once

#include <vector>

#include "engine/data/BoundCall.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Ease.h"
#include "engine/time/Step.h"

namespace engine {

/// Key frames for the local poses of some objects, and calls to make on the way.
class Clip {
public:
    Clip(const Node& node, Reading& reading);

    Steps length() const { return length_; }
    bool loops() const { return loop_; }

    /// Poses the objects as they are so many steps in, and makes the calls that fall on that step.
    void apply(Steps elapsed, World& world) const;

private:
    struct Key {
        float time;
        Vec3 value;
    };
    struct Track {
        Ref<SceneObject> target;
        void (Transform::*set)(Vec3);
        std::vector<Key> keys;
    };
    struct Event {
        Steps time;
        BoundCall call;
    };

    void readTracks(const Node& node, Reading& reading);
    Vec3 sample(const std::vector<Key>& keys, float time) const;

    std::vector<Track> tracks_;
    std::vector<Event> events_;
    Ease ease_ = easeNamed("linear");
    Steps length_ = 1;
    bool loop_ = false;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Clip.h"

namespace engine {

/// Plays one of its named clips at a time. A clip that ends leaves its objects in their last pose.
class Animation : public Component {
public:
    /// The default clip.
    void play() { play(default_); }
    /// From its beginning, unless it is playing already. An unknown name is a Fault.
    void play(const std::string& clip);
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }
    bool has(const std::string& clip) const { return clips_.contains(clip); }

    static void describe(Schema<Animation>& schema);

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;

    std::map<std::string, Clip> clips_;
    std::string default_;
    bool autoplay_ = false;

    const Clip* playing_ = nullptr;
    Steps elapsed_ = 0;
};

/// Lets code set off a clip of its object's Animation by the name of a trigger.
class Animator : public Component {
public:
    /// An unknown trigger is a Fault.
    void trigger(const std::string& name);

    static void describe(Schema<Animator>& schema);

private:
    std::map<std::string, std::string> clips_;
};

}  // namespace engine

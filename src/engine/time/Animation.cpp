/*
 * Advances the current clip by one step per update, and lets trigger names choose the clip. A
 * trigger holds only a clip's name, which it passes to the Animation on the same object, so both
 * ways of starting a clip go through Animation::play().
 */
#include "engine/time/Animation.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<Animation> kAnimation("Animation");
const Registration<Animator> kAnimator("Animator");

void Animation::describe(Schema<Animation>& schema) {
    schema.field("default", &Animation::default_).field("autoplay", &Animation::autoplay_);
    schema.custom("clips", [](Animation& self, const Node& clips, Reading& reading) {
        for (const auto& [name, clip] : clips.entries()) self.clips_.try_emplace(name.text(), clip, reading);
    });
    schema.check([](Animation& self, const Node& node) {
        if (self.clips_.empty()) node.fail("an Animation needs a clip");
        // Takes the first clip as the data lists it. The map could not tell which that was, since
        // it sorts by name.
        if (!node.find("default")) self.default_ = node.at("clips").entries().front().key.text();
        if (!self.has(self.default_)) node.at("default").fail("unknown clip '" + self.default_ + "'");
    });
    schema.watch("isPlaying", &Animation::isPlaying).method("stop", &Animation::stop);
    schema.method("play", static_cast<void (Animation::*)()>(&Animation::play));
    schema.method("playClip", static_cast<void (Animation::*)(const std::string&)>(&Animation::play));
}

void Animation::play(const std::string& clip) {
    const auto found = clips_.find(clip);
    if (found == clips_.end()) throw Fault(object().path() + " has no clip '" + clip + "'");
    // Leaves `elapsed_` alone, so asking for the same clip on every step does not hold it at its
    // beginning.
    if (playing_ == &found->second) return;
    // The pointer leads into `clips_`. A map's elements stay where they are when others are added,
    // but erasing this one would leave it dangling.
    playing_ = &found->second;
    elapsed_ = 0;
}

void Animation::onEnable() {
    if (autoplay_) play();
}

void Animation::update() {
    if (!playing_) return;
    // The state moves on first, since an event may start another clip.
    const Clip& clip = *playing_;
    // Both ends are applied: a clip of 60 steps shows steps 0 to 60, which takes 61 updates. A
    // loop shows step 0 on the update after that.
    const Steps now = elapsed_++;
    if (now == clip.length()) {
        elapsed_ = 0;
        // Stopping comes before the events of the last step. One that plays this same clip again
        // then finds nothing playing and really starts it; the other way round, the request would
        // be ignored and the clip stopped.
        if (!clip.loops()) stop();
    }
    clip.apply(now, world());
}

void Animator::describe(Schema<Animator>& schema) {
    schema.custom("triggers", [](Animator& self, const Node& triggers, Reading&) {
        const auto* animation = self.object().tryGet<Animation>();
        for (const auto& [name, clip] : triggers.entries()) {
            if (!animation || !animation->has(clip.text())) {
                clip.fail("unknown clip '" + clip.text() + "'; the Animation must come before the Animator");
            }
            self.clips_[name.text()] = clip.text();
        }
    });
    schema.method("trigger", &Animator::trigger);
}

void Animator::trigger(const std::string& name) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) throw Fault(object().path() + " has no trigger '" + name + "'");
    object().get<Animation>().play(found->second);
}

}  // namespace engine

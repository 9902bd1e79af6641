/*
 * Reads key-frame tracks and timed calls from data and replays them for a given step. Reading
 * stretches `length_` to the latest key or event. apply() stores nothing, so the caller keeps the
 * position and must pass in each step in turn.
 */
#include "engine/time/Clip.h"

#include <algorithm>

#include "engine/data/Values.h"

namespace engine {

Clip::Clip(const Node& node, Reading& reading) {
    node.allowOnly({"tracks", "events", "ease", "loop"});
    if (const Node* loop = node.find("loop")) loop_ = loop->boolean();
    if (const Node* name = node.find("ease")) {
        ease_ = easeNamed(name->text());
        if (!ease_) name->fail("unknown ease '" + name->text() + "'");
    }
    if (const Node* tracks = node.find("tracks")) {
        for (const Node& track : tracks->items()) readTracks(track, reading);
    }
    if (const Node* events = node.find("events")) {
        for (const Node& event : events->items()) {
            // Event times become whole steps, so that apply() can compare them exactly: 0.5 s is
            // step 30. A step that the caller skips loses its events.
            events_.push_back(
                {stepsFor(static_cast<float>(event.at("time").number())), readCall(event, reading)});
            length_ = std::max(length_, events_.back().time);
        }
    }
}

void Clip::readTracks(const Node& node, Reading& reading) {
    // Each property that is written becomes a track of its own, with the setter that apply() calls
    // on the target.
    constexpr std::pair<const char*, void (Transform::*)(Vec3)> kProperties[] = {
        {"at", &Transform::setLocalPosition},
        {"turn", &Transform::setLocalEuler},
        {"scale", &Transform::setLocalScale},
    };
    node.allowOnly({"target", "at", "turn", "scale"});
    const Node* path = node.find("target");
    SceneObject& target = reading.object(path ? *path : Node::scalar(node.where(), "."));

    for (const auto& [name, set] : kProperties) {
        const Node* written = node.find(name);
        if (!written) continue;
        std::vector<Key> keys;
        for (const Node& key : written->items()) {
            if (key.items().size() != 2) key.fail("a key is [seconds, value]");
            const auto time = static_cast<float>(key.items()[0].number());
            // Strictly rising times are what the search in sample() relies on, and they keep its
            // division from meeting a zero gap.
            if (!keys.empty() && time <= keys.back().time) key.fail("keys must follow each other in time");
            keys.push_back({time, toVec3(key.items()[1])});
        }
        if (keys.empty()) written->fail("a track needs a key");
        length_ = std::max(length_, stepsFor(keys.back().time));
        tracks_.push_back({target, set, std::move(keys)});
    }
}

void Clip::apply(Steps elapsed, World& world) const {
    const float time = static_cast<float>(elapsed) * kStepSeconds;
    for (const Track& track : tracks_) {
        // At the end the last key is taken as written. The step's time as a float may fall a hair
        // short of the key's, and sampling would then stop just before the final pose.
        const Vec3 value = elapsed < length_ ? sample(track.keys, time) : track.keys.back().value;
        if (track.target) ((*track.target).*track.set)(value);
    }
    for (const Event& event : events_) {
        if (event.time == elapsed) event.call.perform(world);
    }
}

// Finds the first key later than `time` and blends from the one before it. With keys at 0, 1 and 2
// s, a time of 1.5 s lies halfway between the last two, so the ease gets 0.5. The ease thus runs
// anew between each pair of keys. Before the first key and after the last, the nearest value
// holds.
Vec3 Clip::sample(const std::vector<Key>& keys, float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return lerp(last.value, next->value, ease_((time - last.time) / (next->time - last.time)));
}

}  // namespace engine

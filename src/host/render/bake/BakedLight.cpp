#include "host/render/bake/BakedLight.h"

#include <algorithm>

#include "host/render/WorkPlace.h"
#include "host/render/scene/Tone.h"
#include "host/window/Memory.h"
#include "host/window/Threads.h"

namespace host {

using engine::Steps;

namespace {

/// How long something must keep still to count as at rest.
constexpr Steps kSettling = 15;
/// Something on the move is traced again after going so far, but not more often than this.
constexpr float kStride = 0.04f;
constexpr Steps kStrideSteps = 12;
/// With no bake under way, looking over every prop for what has changed is most of a still frame's work.
/// A change can wait this long for it, as its bake takes many steps more.
constexpr Steps kReviewSteps = 8;
constexpr int kFadeFrames = 6;

bool isMoving(const Prop& prop, Steps now) { return now - prop.movedAt < kSettling; }
bool isLoose(const Prop& prop, Steps now) { return prop.mesh->moves || isMoving(prop, now); }

Vec3 powerOf(const std::vector<Lamp>& lamps) {
    Vec3 sum(0);
    for (const Lamp& lamp : lamps) sum += lamp.power();
    return sum;
}

/// Whether light that was baked with one set of lamps will do for the other.
bool nearlySame(const std::vector<Lamp>& baked, const std::vector<Lamp>& lamps) {
    const float tolerance = 0.1f * glm::length(powerOf(baked));
    return std::ranges::equal(baked, lamps, [&](const Lamp& before, Lamp lamp) {
        const float change = glm::distance(before.power(), lamp.power());
        lamp.color = before.color;
        return lamp == before && change <= tolerance;
    });
}

void addChange(std::vector<Bounds>& changes, const Bounds& box) {
    const auto near =
        std::ranges::find_if(changes, [&](const Bounds& other) { return overlap(grown(box, 0.1f), other); });
    if (near == changes.end()) {
        changes.push_back(box);
    } else {
        *near = joined(*near, box);
    }
}

Vec3 albedoOf(const Prop& prop) {
    const engine::Material& material = prop.material();
    const float second = material.pattern.kind == engine::Pattern::Kind::None ? 0 : 0.3f;
    // The pixels of a picture are not at hand, so it counts as grey.
    return glm::mix(toLinear(material.color), toLinear(material.secondColor()), second) *
           toLinear(prop.mesh->tint) * (material.picture ? 0.2f : 1);
}

}  // namespace

void BakedLight::update(Stage& stage, const std::vector<Lamp>& lamps, Steps now) {
    watchLamps(lamps, now);
    if (isDone(running_)) collect(stage);
    if (fadeFramesLeft_ > 0) fade(1);
    if (!running_.valid() && fadeFramesLeft_ == 0 && now - reviewedAt_ >= kReviewSteps) {
        reviewedAt_ = now;
        startIfNeeded(stage, now);
    }
}

void BakedLight::finish(Stage& stage, const std::vector<Lamp>& lamps, Steps now) {
    const auto waitAndShow = [&] {
        if (running_.valid()) collect(stage);
        if (fadeFramesLeft_ > 0) fade(fadeFramesLeft_);
    };
    watchLamps(lamps, Prop::kLongAgo);
    lampsChangedAt_ = Prop::kLongAgo;
    for (Prop& prop : stage.props()) prop.movedAt = Prop::kLongAgo;
    waitAndShow();
    startIfNeeded(stage, now);
    waitAndShow();
}

Vec3 BakedLight::bounceFactor(const Lighting& lighting) const {
    Vec3 power(0);
    for (std::size_t i = 0; i < lighting.lamps.size(); ++i) {
        if (lighting.lamps[i].isMajor()) power += lighting.lamps[i].power() * lighting.flicker[i];
    }
    return glm::min(power / (shownPower_ + 1e-4f), 1.5f);
}

bool BakedLight::makeRoom(Stage& stage) {
    const auto fresh =
        std::ranges::count_if(stage.live(), [](const Prop* prop) { return prop->charts.empty(); });
    if (fresh == 0) return false;
    const bool anotherRoom = fresh * 2 > std::ssize(stage.live());
    if (!anotherRoom && atlas_.extend(stage.live())) {
        textures_.fit(atlas_.rowsUsed());
        return false;
    }

    forget();
    stage.dropHidden();
    atlas_.layOut(stage.live());
    for (Prop* prop : stage.live()) prop->bakedLamps.clear();
    textures_.fit(atlas_.rowsUsed());
    return true;
}

void BakedLight::forget() {
    cancel();
    records_.clear();
    lightmap_ = {};
    textures_.clear();
    fading_.clear();
    fadeFramesLeft_ = 0;
}

void BakedLight::watchLamps(const std::vector<Lamp>& lamps, Steps now) {
    std::vector<Lamp> major;
    std::ranges::copy_if(lamps, std::back_inserter(major), &Lamp::isMajor);
    if (major != lamps_) lampsChangedAt_ = now;
    lamps_ = std::move(major);
}

void BakedLight::startIfNeeded(Stage& stage, Steps now) {
    if (records_.empty() || (now - lampsChangedAt_ >= kSettling && !nearlySame(bakedLamps_, lamps_))) {
        bakedLamps_ = lamps_;
        for (auto& [prop, record] : records_) record.traced = false;
    }

    Bake bake;
    std::vector<bool> whole;
    for (const Prop& prop : stage.props()) whole.push_back(review(prop, now, bake.changes));
    if (bake.changes.empty() && std::ranges::count(whole, true) == 0) return;

    bake.lamps = bakedLamps_;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (stage.props()[i].live) bake.bodies.push_back(bodyOf(stage.props()[i], whole[i], now));
    }
    startedAt_ = now;
    running_ = std::async(std::launch::async, [this, bake = std::move(bake), rows = atlas_.rowsUsed()] {
        // Otherwise its threads would hold up the drawing, and the readying of a new room behind its cover.
        yieldToDrawing();
        lightmap_.grow(rows);
        std::vector<Lightmap::Developed> changed = bake.run(lightmap_, cancelled_);
        returnFreedMemory();  // The bake's many small lists would otherwise stay with the process.
        return changed;
    });
}

/// Notes where the prop has changed the light of others, and says whether it needs tracing itself.
bool BakedLight::review(const Prop& prop, Steps now, std::vector<Bounds>& changes) {
    Record& record = records_[&prop];
    const bool moved = record.pose != prop.pose;
    const bool standing = prop.live && prop.blocksLight() && !isLoose(prop, now);
    if (record.standing && (moved || !standing)) addChange(changes, record.bounds);
    if (standing && (moved || !record.standing)) addChange(changes, prop.bounds);
    record.standing = standing;

    const bool strode = now - startedAt_ >= kStrideSteps &&
                        glm::distance(record.bounds.center(), prop.bounds.center()) > kStride;
    const bool whole = prop.live && (!record.traced || (isMoving(prop, now) ? strode : moved));
    record.traced = prop.live;
    if (whole) {
        record.pose = prop.pose;
        record.bounds = prop.bounds;
    }
    return whole;
}

Bake::Body BakedLight::bodyOf(const Prop& prop, bool whole, Steps now) {
    std::vector<const void*>& ids = records_[&prop].lamps;
    if (whole) {
        const float brightest = brightestOn(bakedLamps_, prop.bounds);
        std::vector<const Lamp*> reaching;
        for (const Lamp& lamp : bakedLamps_) {
            if (lamp.countsOn(prop.bounds, brightest)) reaching.push_back(&lamp);
        }
        std::ranges::stable_sort(reaching, std::greater(),
                                 [&](const Lamp* lamp) { return lamp->weightFor(prop.bounds); });
        reaching.resize(std::min<std::size_t>(reaching.size(), kBakedLampsPerMesh));
        // In one order for all, so that meshes under the same lamps are drawn together.
        std::ranges::sort(reaching);
        ids.clear();
        for (const Lamp* lamp : reaching) ids.push_back(lamp->id);
    }

    Bake::Body body{prop.model, prop.pose, prop.bounds, albedoOf(prop), prop.charts};
    for (const void* id : ids) {
        body.lamps.push_back(
            static_cast<int>(std::ranges::find(bakedLamps_, id, &Lamp::id) - bakedLamps_.begin()));
    }
    body.blocksLight = prop.blocksLight();
    body.loose = isLoose(prop, now);
    body.whole = whole;
    return body;
}

void BakedLight::collect(Stage& stage) {
    fading_ = running_.get();
    fadeFramesLeft_ = kFadeFrames;
    shownPower_ = powerOf(bakedLamps_);
    for (Prop& prop : stage.props()) {
        const auto record = records_.find(&prop);
        if (record == records_.end() || record->second.lamps == prop.bakedLamps) continue;
        // Its layers now stand for other lamps, so there is nothing to fade from.
        if (!prop.bakedLamps.empty()) fadeFramesLeft_ = 1;
        prop.bakedLamps = record->second.lamps;
    }
}

void BakedLight::fade(int frames) {
    textures_.blend(fading_, static_cast<float>(frames) / fadeFramesLeft_);
    fadeFramesLeft_ -= frames;
    if (fadeFramesLeft_ == 0) fading_ = {};
}

void BakedLight::cancel() {
    cancelled_ = true;
    running_ = {};
    cancelled_ = false;
}

}  // namespace host

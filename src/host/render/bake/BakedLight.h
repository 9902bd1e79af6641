#pragma once

#include <future>
#include <unordered_map>

#include "host/render/bake/Atlas.h"
#include "host/render/bake/Bake.h"
#include "host/render/bake/LightTextures.h"

namespace host {

/// Keeps the baked light true to the stage. It notices what has moved, come or gone, has the places
/// that this touches traced again in the background, and fades the result in.
class BakedLight {
public:
    ~BakedLight() { cancel(); }

    /// Gives charts to the props that are new; comes before either of the next two. True when it has had
    /// to start afresh, as for another room.
    bool makeRoom(Stage& stage);
    /// Once a frame; never waits for a bake.
    void update(Stage& stage, const std::vector<Lamp>& lamps, engine::Steps now);
    /// Takes everything to be at rest, and returns when its light is shown.
    void finish(Stage& stage, const std::vector<Lamp>& lamps, engine::Steps now);

    /// Lets go of the light, as of a room that is on its way out; the next room starts afresh.
    void forget();

    /// Lets the bounce follow the lamps at once, as they flicker, dim or change colour.
    Vec3 bounceFactor(const Lighting& lighting) const;
    void bind(int firstUnit) const { textures_.bind(firstUnit); }

private:
    /// A prop as the last bake had it.
    struct Record {
        bool traced = false;
        bool standing = false;  ///< It darkened what is around it.
        Mat4 pose;
        Bounds bounds;
        std::vector<const void*> lamps;
    };

    void watchLamps(const std::vector<Lamp>& lamps, engine::Steps now);
    void startIfNeeded(Stage& stage, engine::Steps now);
    bool review(const Prop& prop, engine::Steps now, std::vector<Bounds>& changes);
    Bake::Body bodyOf(const Prop& prop, bool whole, engine::Steps now);
    void collect(Stage& stage);
    void fade(int frames);
    void cancel();

    Atlas atlas_;
    Lightmap lightmap_;  ///< Belongs to the bake while one runs.
    LightTextures textures_;
    std::unordered_map<const Prop*, Record> records_;

    std::vector<Lamp> lamps_;  ///< The major ones, as they are now.
    engine::Steps lampsChangedAt_ = Prop::kLongAgo;
    std::vector<Lamp> bakedLamps_;
    Vec3 shownPower_{0};

    std::atomic<bool> cancelled_ = false;
    std::future<std::vector<Lightmap::Developed>> running_;
    engine::Steps startedAt_ = Prop::kLongAgo;
    engine::Steps reviewedAt_ = Prop::kLongAgo;
    std::vector<Lightmap::Developed> fading_;
    int fadeFramesLeft_ = 0;
};

}  // namespace host

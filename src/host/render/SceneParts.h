#pragma once

// What the two halves of the scene renderer share: that which draws, and that which readies new rooms.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/render/SceneLook.h"
#include "host/render/SceneRenderer.h"
#include "host/render/Understudies.h"
#include "host/render/bake/BakedLight.h"
#include "host/render/scene/Cards.h"
#include "host/render/scene/Film.h"
#include "host/render/scene/ShadowMaps.h"
#include "host/render/scene/Silhouettes.h"
#include "host/render/scene/SkyPainter.h"
#include "host/render/scene/Studio.h"
#include "host/render/scene/SurfacePainter.h"

namespace host {

using Clock = std::chrono::steady_clock;

struct Shot {
    View view;
    std::uint32_t layers;
};

/// A camera that sees every layer hides all that came before it; any other draws over that.
std::vector<Shot> shotsOf(const engine::World& world, Viewport viewport);

/// Adds the world's live sprites, texts, lines and particles that are on those layers.
void addCards(Cards& cards, const engine::World& world, std::uint32_t layers);

/// Calls `visit(picture, sampling)` for each picture that the material shows, with how it is read.
template <class Visit>
void forPicturesOf(const engine::Material& material, Visit visit) {
    for (const engine::Picture& picture : {material.picture, material.emissionPicture}) {
        if (picture) visit(*picture, SurfacePainter::samplingOf(material));
    }
}

/// The pictures of the materials of the things, each as the surfaces will read it.
template <class Things, class MaterialOf>
std::vector<std::pair<std::string, Sampling>> samplingsOf(const Things& things, MaterialOf materialOf) {
    std::vector<std::pair<std::string, Sampling>> pictures;
    for (const auto& thing : things) {
        forPicturesOf(std::invoke(materialOf, thing),
                      [&](const engine::PictureFile& picture, Sampling sampling) {
                          pictures.emplace_back(picture.path, sampling);
                      });
    }
    return pictures;
}

/// One shader's worth of a new room's readying: a material drawn with one size of shader.
struct Rehearsal {
    engine::SharedMaterial material;
    int slots;
};

struct SceneRenderer::Parts {
    Parts(Typesetter& typesetter, const Window& window) : window(window), cards(typesetter, pictures) {}

    void follow(const engine::World& world);
    /// Returns the lighting of the world as it stands.
    Lighting keepUp(const engine::World& world);
    void keepShadows(const engine::World& world);
    void dropWhatTheRoomLeft();
    void drawFrame(const engine::World& world, const Lighting& lighting, Viewport viewport, bool same);
    bool canPass(const engine::World& world, const Lighting& lighting, bool unseen);
    bool rehearseSome(const engine::World& world, Viewport viewport, Clock::time_point due);
    void rehearse(const engine::Material& material, int slots, const Lighting& lighting,
                  std::span<const Shot> views, int pixelsHigh);
    void drawAll(const engine::World& world, Viewport viewport, bool unseen);
    bool open(const engine::World& world, Viewport viewport);
    void startReadying(const engine::World& world, Viewport viewport);
    void ready(const engine::World& world, Viewport viewport, std::optional<Clock::time_point> rehearseUntil);
    void endOpening();
    void letGo();
    void show(const Target& target);

    const Window& window;
    PatternCache patterns;
    PictureCache pictures;
    SurfacePainter surfaces{patterns, pictures};
    SkyPainter sky{patterns, pictures};
    Cards cards;
    Silhouettes silhouettes;
    std::optional<ShadowMaps> shadows;
    Studio studio{patterns, surfaces, cards};
    Stage stage;
    std::vector<const engine::Mesh*> meshes;  ///< Room for the world's meshes, filled by each follow.
    BakedLight baked;
    Film film;

    std::vector<Shot> shots;
    /// Of the last frame drawn in sight, or passed over; and room for the next.
    SceneLook lastLook, nextLook;
    bool everyFrame = false;
    /// Of a new room behind a cover: what frames have yet to draw.
    std::vector<Rehearsal> unrehearsed;
    bool rehearsing = false;
    engine::Steps drawnAt = 0;
    bool newRoom = false;
    bool drewNewRoom = false;
    bool finishNext = false;  ///< The next picture is to be whole at once.
    bool letGone = false;     ///< Of the room's pictures and light, while the next scene is built.
    /// Of the first room, when no cover hides it.
    enum class Opening {
        Dark,
        Following,
        Recording,
        Readying,
        Projecting,
        Brightening,
        Over
    } opening = Opening::Dark;
    /// At work on the first room.
    std::optional<Understudies> understudies;
    int waysProjected = 0;
    engine::Steps openedAt = -1;
    float brightness = 1;
    Stats stats;
};

}  // namespace host

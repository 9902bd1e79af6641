/*
 * Works out what a press on the screen would meet, and why it would miss. areaOf gives a rectangle
 * of pixels for an object, gridOver spreads test points over it, and hits asks the PointerRouter
 * about a point. hitPixels joins these three for touchPixel and rimPixel, and whyUntouchable goes
 * over the same ground to explain a miss. Objects under a Canvas are measured by their graphics,
 * the others by their colliders as the main camera sees them.
 */
#include "playtest/play/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/input/PointerRouter.h"
#include "engine/math/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Graphic.h"
#include "engine/visual/Camera.h"

namespace playtest {
namespace {

using engine::PointerRouter;
using engine::SceneObject;
using engine::Vec3;

const Vec2 kScreen{engine::kScreenWidth, engine::kScreenHeight};
constexpr int kCoarseGrid = 9;
constexpr int kFineGrid = 45;

bool takesHits(const SceneObject& object) {
    const auto* graphic = object.tryGet<engine::Graphic>();
    return object.tryGet<engine::Collider>() || (graphic && graphic->takesHits);
}

// An object that takes hits must be met itself; one that does not, such as an empty parent, is met
// through any part below it.
bool standsFor(const SceneObject& object, const SceneObject* part) {
    return part == &object || (part && !takesHits(object) && part->isWithin(object));
}

/// The middles of a grid's cells on the part of `area` that is on the screen, from the centre outwards.
std::vector<Vec2> gridOver(const Area& area, int cells) {
    // An area wholly off the screen must give no points, since clamping would squeeze it onto the
    // edge and yield points there.
    if (glm::any(glm::lessThan(area.high, Vec2(0))) || glm::any(glm::greaterThan(area.low, kScreen)))
        return {};
    const Area seen{clampToScreen(area.low), clampToScreen(area.high)};
    std::vector<Vec2> pixels;
    for (int i = 0; i < cells * cells; ++i) {
        // Adding 0.5 gives the middle of a cell: with 9 cells a side, i = 40 is column 4, row 4,
        // and 4.5 / 9 puts it at the centre.
        const Vec2 share = (Vec2(i % cells, i / cells) + 0.5f) / static_cast<float>(cells);
        pixels.push_back(glm::round(glm::mix(seen.low, seen.high, share)));
    }
    std::ranges::stable_sort(pixels, {}, [&](Vec2 pixel) { return glm::distance(pixel, seen.center()); });
    return pixels;
}

void include(std::optional<Area>& area, Vec2 pixel) {
    area = area ? Area{glm::min(area->low, pixel), glm::max(area->high, pixel)} : Area{pixel, pixel};
}

void includeBox(std::optional<Area>& area, const engine::Bounds& box, const engine::Camera& camera) {
    // Only corners in front of the camera give a usable pixel. With 8 or 0 of them in front the
    // area stays as gathered; 1 to 7 widen it to the whole screen.
    int inFront = 0;
    for (const Vec3& corner : engine::kUnitCorners) {
        const Vec3 seen = camera.worldToScreen(box.center() + corner * box.size() * 0.5f);
        if (seen.z <= 0) continue;
        include(area, seen);
        ++inFront;
    }
    // A box that reaches past the camera may show anywhere.
    if (inFront % 8 != 0) area = {Vec2(0), kScreen};
}

// Meant for an object without an area. Being behind the camera is the answer that remains once the
// switches and colliders have been ruled out.
std::string whyNotLive(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (!above->switchedOn())
            return above == &object ? "it is switched off" : above->path() + " is switched off";
    }
    const auto colliders = object.collect<engine::Collider>();
    if (colliders.empty()) return "it has no collider, and no live graphic that takes hits";
    if (const auto* own = object.tryGet<engine::Collider>(); !(own ? own : colliders.front())->enabled()) {
        return "its collider is switched off";
    }
    return "it is behind the camera";
}

}  // namespace

bool answersPresses(const SceneObject& object) {
    return !object.tag().empty() || std::ranges::any_of(object.components(), [](const auto& component) {
        const std::string name = engine::className(typeid(*component));
        return name != "Mesh" && !name.ends_with("Collider");
    });
}

Vec2 clampToScreen(Vec2 pixel, float margin) { return glm::clamp(pixel, Vec2(margin), kScreen - margin); }

std::string showPixel(Vec2 pixel) { return fmt::format("{:.0f},{:.0f}", pixel.x, pixel.y); }

Objects Sight::targets() const {
    Objects all;
    const auto add = [&](SceneObject& object) {
        // An object with several colliders, or with a graphic and a collider, is listed once.
        if (std::ranges::find(all, &object) == all.end()) all.push_back(&object);
    };
    for (const auto* graphic : engine::graphicsInOrder(world_)) {
        if (graphic->takesHits) add(graphic->object());
    }
    for (const auto& [collider, bounds] : world_.physics().colliders()) {
        if (collider->object().layer != engine::kIgnoreRaysLayer) add(collider->object());
    }
    return all;
}

bool Sight::isUi(const SceneObject& object) const {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (componentOn(*above, "Canvas")) return true;
    }
    return false;
}

std::optional<Vec2> Sight::originOf(const SceneObject& object) const {
    if (isUi(object)) return object.position();
    const auto* camera = world_.tryMainCamera();
    // Without a camera the depth is 0, which the next test treats like a point behind it.
    const Vec3 seen = camera ? camera->worldToScreen(object.position()) : Vec3(0);
    if (seen.z <= 0) return {};
    return seen;
}

std::optional<Area> Sight::areaOf(const SceneObject& object) const {
    std::optional<Area> area;
    if (isUi(object)) {
        for (const auto* graphic : object.collect<engine::Graphic>()) {
            // Graphics that are not live or let presses through add nothing, so an object with no
            // others has no area.
            if (!graphic->isLive() || !graphic->takesHits || !standsFor(object, &graphic->object())) continue;
            for (const Vec3& corner : engine::kUnitCorners) {
                const Vec2 local = graphic->localCenter() + Vec2(corner) * graphic->size * 0.5f;
                include(area, graphic->object().toWorld(Vec3(local, 0)));
            }
        }
    } else if (const auto* camera = world_.tryMainCamera()) {
        for (const auto& [collider, bounds] : world_.physics().colliders()) {
            if (standsFor(object, &collider->object())) includeBox(area, bounds, *camera);
        }
    }
    return area;
}

bool Sight::hits(const SceneObject& object, bool ui, Vec2 pixel) const {
    // A cast is much cheaper than a search of the UI, so it goes first.
    if (!ui && !standsFor(object, PointerRouter::colliderAt(world_, pixel))) return false;
    // A collider met by the cast may still lie under the UI, so the router has the last word.
    return standsFor(object, PointerRouter::objectAt(world_, pixel));
}

std::vector<Vec2> Sight::hitPixels(const SceneObject& object, std::size_t most) const {
    const auto area = areaOf(object);
    if (!area) return {};
    const bool ui = isUi(object);
    std::vector<Vec2> found;
    // The coarse grid has 81 points. The fine one, with 2025, follows only for objects outside the
    // UI of which nothing was hit, such as small or mostly hidden ones.
    for (const int cells : {kCoarseGrid, kFineGrid}) {
        for (const Vec2& pixel : gridOver(*area, cells)) {
            if (found.size() < most && hits(object, ui, pixel)) found.push_back(pixel);
        }
        if (ui || !found.empty()) break;
    }
    return found;
}

std::optional<Vec2> Sight::touchPixel(const SceneObject& object) const {
    // A pixel at the very edge is the last choice: a view that is still easing would slide off it.
    constexpr float kMargin = 3;
    // The pixels come nearest the centre first, so the first with room on all four sides is taken,
    // and the front one serves if none has room.
    const std::vector<Vec2> pixels = hitPixels(object, 12);
    const bool ui = isUi(object);
    for (const Vec2& pixel : pixels) {
        const auto hitsBeside = [&](Vec2 side) { return hits(object, ui, pixel + side * kMargin); };
        if (std::ranges::all_of(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, hitsBeside))
            return pixel;
    }
    if (pixels.empty()) return {};
    return pixels.front();
}

std::optional<Vec2> Sight::rimPixel(const SceneObject& object, Vec2 center) const {
    std::vector<Vec2> pixels = hitPixels(object, kFineGrid * kFineGrid);
    if (pixels.empty()) return {};
    std::ranges::stable_sort(pixels, {}, [&](Vec2 pixel) { return glm::distance(pixel, center); });
    // Two thirds of the way out lies away from the centre but short of the outermost pixels: of 81
    // pixels it takes index 54, and of a single one index 0.
    return pixels[pixels.size() * 2 / 3];
}

std::string Sight::whyUntouchable(const SceneObject& object) const {
    if (object.layer == engine::kIgnoreRaysLayer) return "it is on layer 2, which presses pass through";
    const auto area = areaOf(object);
    if (!area) return whyNotLive(object);
    const std::vector<Vec2> pixels = gridOver(*area, kCoarseGrid);
    if (pixels.empty()) return fmt::format("it is off the screen, at {}", showPixel(area->center()));

    std::map<std::string, int> covers;
    for (const Vec2& pixel : pixels) {
        const SceneObject* first = PointerRouter::objectAt(world_, pixel);
        const auto* camera = world_.tryMainCamera();
        // A world object has an area only if there is a main camera, so the pointer is not null
        // where the cast is made; for UI the cast is skipped.
        const auto behind =
            isUi(object) || std::ranges::any_of(world_.physics().castAll(camera->rayThrough(pixel)),
                                                [&](auto& hit) { return standsFor(object, hit.object); });
        // For a world object, a cover counts only where the object lies on the ray too, so things
        // beside it are not blamed.
        if (first && behind) ++covers[first->path()];
    }
    if (covers.empty()) {
        return fmt::format("no ray meets it around {}: it is off the screen, too small, or around the camera",
                           showPixel(area->center()));
    }
    std::vector<std::string> names;
    for (const auto& [path, count] : covers) names.push_back(path);
    // The negative count puts the cover of most points first, and equals stay in the order of
    // their paths.
    std::ranges::stable_sort(names, {}, [&](const std::string& path) { return -covers[path]; });
    return fmt::format("at {} it is covered by {}", showPixel(pixels.front()), fmt::join(names, " and "));
}

std::optional<Vec2> Sight::idlePixel() const {
    for (const Vec2& pixel : gridOver({Vec2(0), kScreen}, 15)) {
        const SceneObject* first = PointerRouter::objectAt(world_, pixel);
        // A pixel is idle if nothing is there, or if what is there does not answer presses. The
        // search goes over 225 points from the middle of the screen outwards.
        if (!first || !answersPresses(*first)) return pixel;
    }
    return {};
}

}  // namespace playtest

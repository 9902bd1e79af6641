/*
 * Lists a world's live graphics in drawing order and tests whether a pixel lies on one. Canvases
 * are sorted first, then the tree below each is walked with parents ahead of their children.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// The index of each object among its siblings, from the top of the scene down to this one.
std::vector<int> placeInTree(const World& world, const SceneObject& object) {
    // Vectors compare item by item, so {0, 2} comes before its child {0, 2, 1}, and both before
    // {1}.
    const SceneObject* parent = object.parent();
    std::vector<int> place = parent ? placeInTree(world, *parent) : std::vector<int>();
    const auto siblings = parent ? parent->children() : world.topLevel();
    const auto found = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    place.push_back(static_cast<int>(found - siblings.begin()));
    return place;
}

void gather(const SceneObject& object, std::vector<Graphic*>& graphics) {
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->isLive()) graphics.push_back(graphic);
    }
    for (const auto& child : object.children()) {
        // A nested canvas is in the sorted list itself; entering it here would list its graphics
        // twice and ignore its order.
        if (child->isActive() && !child->tryGet<Canvas>()) gather(*child, graphics);
    }
}

}  // namespace

Vec2 Graphic::center() const { return object().toWorld(Vec3(localCenter(), 0)); }

bool Graphic::contains(Vec2 pixel) const {
    // Depth plays no part: what counts is the rectangle as it is seen, flat on the screen.
    const glm::mat2 axes(object().matrix());
    // An object scaled to nothing has no inverse matrix and contains no pixel.
    if (glm::determinant(axes) == 0) return false;
    // Back in the object's own units: at scale 2 and width 100, a pixel 80 to the right becomes
    // 40, within the half width of 50.
    const Vec2 offset = glm::abs(glm::inverse(axes) * (pixel - center()));
    return offset.x <= size.x / 2 && offset.y <= size.y / 2;
}

std::vector<Graphic*> graphicsInOrder(const World& world) {
    std::vector<const Canvas*> canvases;
    world.forEachLive<Canvas>([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    std::ranges::sort(canvases, [&](const Canvas* a, const Canvas* b) {
        if (a->order != b->order) return a->order < b->order;
        return placeInTree(world, a->object()) < placeInTree(world, b->object());
    });

    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : canvases) gather(canvas->object(), graphics);
    return graphics;
}

}  // namespace engine

/*
 * Collects pointer positions into a stroke while the pointer is held, draws them as a line, and on
 * release matches the stroke against a library of templates. update() gathers and judges the
 * points, and lateUpdate() only redraws them, so `points` is the one state that both share. A
 * match with a known letter goes to the box, and the result goes to the run's handlers whatever
 * its name is.
 */
#include "puzzles/gestures/GestureBehaviour.h"

#include "boxlevels/Level_sb2.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {
namespace {

using engine::StrokeLibrary;
using engine::Vec2;

/// The line hangs this near the camera, so that the box cannot hide it, and is thinner to match.
constexpr float kLineDepth = 0.5f;
// Apparent size falls with distance, so a width meant for ten units away is scaled by 0.5 / 10 =
// 0.05: a start thickness of 0.25 becomes 0.0125.
constexpr float kThinning = kLineDepth / 10;

constexpr std::pair<std::string_view, const char*> kLetters[] = {
    {"l", "L"}, {"o", "O"}, {"c", "C"}, {"k", "K"}};

// The pivot is the fraction of the size that lies below the position: at x = 100 with width 40 and
// pivot 0.5, the range is 80 to 120.
Vec2 clampInto(const engine::Graphic& rectangle, Vec2 point) {
    const Vec2 low = Vec2(rectangle.object().position()) - rectangle.size * rectangle.pivot;
    const Vec2 high = low + rectangle.size;
    return {engine::clamp(point.x, low.x, high.x), engine::clamp(point.y, low.y, high.y)};
}

}  // namespace

const engine::Registration<GestureBehaviour> kGestureBehaviour("GestureBehaviour");

void GestureBehaviour::describe(engine::Schema<GestureBehaviour>& schema) {
    using S = GestureBehaviour;
    schema.field("isEnabled", &S::isEnabled).field("libraryToLoad", &S::libraryToLoad);
    schema.field("useProtractor", &S::useProtractor)
        .field("distanceBetweenPoints", &S::distanceBetweenPoints);
    schema.field("minimumPointsToRecognize", &S::minimumPointsToRecognize)
        .field("lineMaterial", &S::lineMaterial);
    schema.field("startThickness", &S::startThickness).field("endThickness", &S::endThickness);
    schema.field("startColor", &S::startColor).field("endColor", &S::endColor);
    schema.field("gestureLimitRectBounds", &S::gestureLimitRectBounds).ignores({"forceCopy", "box"});
    schema.custom("gestureLimitType", [](S& self, const engine::Node& mode, engine::Reading&) {
        self.gestureLimitType = mode.choice<Limit>({"0", "1", "2"});
    });
    // The rectangle is optional in the schema, but RegisterPoint() dereferences it in both
    // limiting modes, so its entry is looked up whenever a limit is set.
    schema.check([](const S& self, const engine::Node& node) {
        if (self.gestureLimitType != Limit::None) node.at("gestureLimitRectBounds");
    });
    schema.watch("vertexCount", [](const S& self) { return static_cast<int>(self.points.size()); });
}

GestureBehaviour::Handlers& GestureBehaviour::OnRecognition(engine::World& world) {
    return world.runState<Handlers>();
}

void GestureBehaviour::awake() {
    gestureRenderer = object().add<engine::Line>();
    gestureRenderer->material = lineMaterial;
    gestureRenderer->startColor = startColor;
    gestureRenderer->endColor = endColor;
    gestureRenderer->startWidth = startThickness * kThinning;
    gestureRenderer->endWidth = endThickness * kThinning;
}

void GestureBehaviour::start() { gl = StrokeLibrary(world().resource(libraryToLoad)); }

void GestureBehaviour::update() {
    if (!isEnabled) return;
    if (input().pointerHeld() && !world().pointers().pressedOnUi()) RegisterPoint(input().pointer());
    if (input().pointerReleased()) {
        // The comparison is strict: with the default of 10, a stroke needs at least 11 points.
        // Shorter ones are cleared without being judged.
        if (std::ssize(points) > minimumPointsToRecognize) recognise();
        ClearGesture();
    }
}

// Placed anew after the camera has moved, so that the line stays under the finger.
void GestureBehaviour::lateUpdate() {
    gestureRenderer->points.clear();
    for (const Vec2& point : points) {
        // RegisterPoint() stored y reversed, so it is turned back here before the conversion to
        // world space.
        gestureRenderer->points.push_back(
            world().mainCamera().screenToWorld({point.x, -point.y, kLineDepth}));
    }
}

void GestureBehaviour::RegisterPoint(Vec2 pointer) {
    // The limits are tested on the raw pointer, before y is reversed. Drop leaves a gap in the
    // stroke, while Clamp lets it run along the rectangle's edge.
    if (gestureLimitType == Limit::Drop && !gestureLimitRectBounds->contains(pointer)) return;
    if (gestureLimitType == Limit::Clamp) pointer = clampInto(*gestureLimitRectBounds, pointer);
    const Vec2 point{pointer.x, -pointer.y};
    // The first point is taken unconditionally, as there is no earlier one to measure from. After
    // that a resting finger adds nothing: at a spacing of 10, a move of exactly 10 is ignored and
    // one of 11 is kept.
    if (points.empty() || glm::distance(point, points.back()) > distanceBetweenPoints)
        points.push_back(point);
}

void GestureBehaviour::recognise() {
    const auto result = gl.recognise(
        points, useProtractor ? StrokeLibrary::Method::Protractor : StrokeLibrary::Method::Plain);
    for (const auto& [name, letter] : kLetters) {
        if (name != result.name) continue;
        log(std::string(letter) + " recognized");
        named("b10").get<boxlevels::Level_sb2>().Recognize(letter);
    }
    // A copy, since a handler may erase itself.
    for (const auto& handler : Handlers(OnRecognition(world()))) handler(result);
}

}  // namespace puzzles

/*
 * Makes pointer input visible, as a drawn trail or as log lines. The trail grows in `update`, one
 * point for each movement that is large enough, while the other components act only when an event
 * or a bound control calls them.
 */
#include "prototype/gadgets/Probes.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Line.h"

namespace prototype {

const engine::Registration<LineRendererTest> kLineRendererTest("LineRendererTest");
const engine::Registration<testMove> kTestMove("testMove");
const engine::Registration<butPress> kButPress("butPress");
const engine::Registration<ButtonClick> kButtonClick("ButtonClick");

void LineRendererTest::describe(engine::Schema<LineRendererTest>& schema) {
    using S = LineRendererTest;
    schema.field("startWidth", &S::startWidth).field("endWidth", &S::endWidth);
    schema.field("threshold", &S::threshold).watch("lineCount", &S::lineCount);
}

void LineRendererTest::update() {
    const engine::Camera& camera = world().mainCamera();
    // A hair beyond the near plane, which would clip what lay in it.
    const engine::Vec3 point = camera.screenToWorld({input().pointer(), camera.nearPlane * 1.1f});
    // The start value of `lastPos` is so far off that the first point passes. Since `lastPos`
    // changes only with an accepted point, slow movement adds up: at a threshold of 0.001, steps
    // of 0.0006 along a line add a point every second frame.
    if (glm::distance(point, lastPos) <= threshold) return;
    lastPos = point;
    auto& line = object().get<engine::Line>();
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    line.points.push_back(point);
    ++lineCount;
}

void testMove::onPointer(const engine::PointerEvent& event) {
    if (event.kind == engine::PointerEvent::Kind::Click && event.clickCount == 2) log("double click");
}

void ButtonClick::describe(engine::Schema<ButtonClick>& schema) {
    schema.method("ButClick", &ButtonClick::ButClick);
}

}  // namespace prototype

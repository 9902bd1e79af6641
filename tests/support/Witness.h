/*
 * Records callbacks as words in one string, which take() hands over and empties, so that a test
 * can compare a whole sequence of events with one literal.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace tests {

/// Writes down the pointer and contact callbacks that its object gets.
class Witness : public engine::Component {
public:
    /// All since the last call, with spaces between.
    std::string take() { return std::exchange(seen_, {}); }

private:
    void onPress() override { note("onPress"); }
    void onDrag() override { note("onDrag"); }
    void onRelease() override { note("onRelease"); }
    void onPointer(const engine::PointerEvent& event) override {
        // Indexed by the value of Kind, so the names must stand in that enum's order. Only a click
        // carries its count: a double click is noted as "click2".
        constexpr const char* kNames[] = {"press", "release", "click", "drag", "dragEnd", "enter", "exit"};
        const bool counts = event.kind == engine::PointerEvent::Kind::Click;
        note(kNames[static_cast<int>(event.kind)] + (counts ? std::to_string(event.clickCount) : ""));
    }

    void onTriggerEnter(engine::SceneObject& other) override { note("in:" + other.name()); }
    void onTriggerExit(engine::SceneObject& other) override { note("out:" + other.name()); }
    void onCollisionEnter(engine::SceneObject& other) override { note("hit:" + other.name()); }
    void onCollisionExit(engine::SceneObject& other) override { note("off:" + other.name()); }

    // The first word gets no space before it, so "press" and then "click1" give "press click1".
    void note(const std::string& event) { seen_ += seen_.empty() ? event : " " + event; }

    std::string seen_;
};

}  // namespace tests

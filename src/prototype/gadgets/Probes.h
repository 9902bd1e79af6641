#pragma once

#include <limits>

#include "engine/scene/Component.h"

// Components that only show what the pointer does.
namespace prototype {

/// Draws the pointer's trail with its object's line.
class LineRendererTest : public engine::Component {
public:
    static void describe(engine::Schema<LineRendererTest>& schema);

private:
    void update() override;

    float startWidth = 1;
    float endWidth = 1;
    float threshold = 0.001f;
    engine::Vec3 lastPos{std::numeric_limits<float>::max()};
    int lineCount = 0;
};

/// Logs a double click.
class testMove : public engine::Component {
public:
    static void describe(engine::Schema<testMove>&) {}

private:
    void onPointer(const engine::PointerEvent& event) override;
};

/// Logs a press on its collider.
class butPress : public engine::Component {
public:
    static void describe(engine::Schema<butPress>&) {}

private:
    void onPress() override { log(object().name()); }
};

/// Logs the click of a control that is bound to it.
class ButtonClick : public engine::Component {
public:
    void ButClick() { log(object().path()); }

    static void describe(engine::Schema<ButtonClick>& schema);
};

}  // namespace prototype

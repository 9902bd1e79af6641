#pragma once

#include <functional>
#include <list>

#include "engine/input/StrokeLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/visual/Line.h"

namespace puzzles {

/// Shows the stroke that the player is drawing, and tells the box "b10" which letter it was.
class GestureBehaviour : public engine::Component {
public:
    using Handlers = std::list<std::function<void(const engine::StrokeLibrary::Match&)>>;

    /// Called after every recognised stroke of the run. Add a handler, or erase it again.
    static Handlers& OnRecognition(engine::World& world);

    static void describe(engine::Schema<GestureBehaviour>& schema);

private:
    /// What becomes of points outside the limit rectangle.
    enum class Limit { None, Drop, Clamp };

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void RegisterPoint(engine::Vec2 pointer);
    void recognise();
    void ClearGesture() { points.clear(); }

    bool isEnabled = true;
    std::string libraryToLoad = "shapes";
    bool useProtractor = false;
    float distanceBetweenPoints = 10;
    int minimumPointsToRecognize = 10;

    engine::SharedMaterial lineMaterial;
    // As wide as they would look ten units from the camera.
    float startThickness = 0.25f;
    float endThickness = 0.05f;
    engine::Color startColor{0, 0.67f, 1};
    engine::Color endColor{0.48f, 0.83f, 1};

    Limit gestureLimitType = Limit::None;
    engine::Ref<engine::Graphic> gestureLimitRectBounds;

    engine::StrokeLibrary gl;
    engine::Ref<engine::Line> gestureRenderer;
    /// In pixels with y reversed, like the templates.
    std::vector<engine::Vec2> points;
};

}  // namespace puzzles

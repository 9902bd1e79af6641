#pragma once

#include <string>

#include "playtest/play/Session.h"
#include "playtest/play/Sight.h"

namespace playtest {

/// A patient player with a mouse. A place is `x,y` in pixels, an object, or `object@dx,dy` from its origin.
class Player {
public:
    using Button = engine::MouseFingers::Button;

    /// Something that can be touched now, and where.
    struct Grip {
        engine::Ref<engine::SceneObject> object;
        Vec2 pixel;
    };

    explicit Player(Session& session) : session(session), sight(session.world()) {}

    /// Waits until the place can be touched, and it and the view are still. A Failure says what is in the
    /// way.
    Grip reach(const std::string& place);
    /// The same test at once. When the answer is none, `why` says why.
    std::optional<Grip> tryReach(const std::string& place, std::string* why = nullptr) const;
    /// The middle of the place on the screen, whether or not it can be touched.
    Vec2 locate(const std::string& place) const;
    Vec2 originOf(const std::string& place) const;
    /// Lets the view ease to a stop.
    void waitForView();

    void press(Vec2 pixel, Button button = Button::Left);
    /// The pointer stops at the edge of the screen, as a finger would.
    void moveTo(Vec2 pixel, float seconds);
    void moveRound(Vec2 center, float degrees, float seconds);
    void release();
    void liftSecond();

    void tap(Vec2 pixel);
    void doubleTap(Vec2 pixel);
    void drag(Vec2 from, Vec2 to, float seconds);
    void hitKey(engine::Key key);

    Session& session;
    const Sight sight;

private:
    engine::SceneObject& only(const std::string& name) const;
    /// Numbers that change while the view or the object moves, in about the units of pixels.
    std::vector<float> motionSigns(const engine::SceneObject* object) const;
    bool staysStill(const engine::Ref<engine::SceneObject>& object);
    void glide(float seconds, const std::function<Vec2(float)>& path);
};

}  // namespace playtest

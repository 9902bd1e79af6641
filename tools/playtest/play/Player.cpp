/*
 * Acts out touches with the mouse of a Session, stepping the world as it goes so that the game can
 * respond. A place given as text first becomes a pixel: reach repeats tryReach until something can
 * be touched there and is at rest, while locate only computes the point. press, glide and release
 * are the parts from which taps and drags are made. The left button is the first finger and the
 * right one the second.
 */
#include "playtest/play/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerRouter.h"
#include "engine/services/Services.h"
#include "engine/visual/Camera.h"
#include "playtest/Failure.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

using engine::SceneObject;

constexpr float kPatience = 12;
/// What still moves after so many seconds, such as a turning wheel, is touched as it goes.
constexpr float kPatienceWithMotion = 4;
constexpr float kStillPixels = 0.1f;
constexpr int kTapSteps = 3;

std::optional<Vec2> toPixel(std::string_view text) {
    const auto parts = split(text, ',');
    if (parts.size() != 2 || !toNumber(parts[0]) || !toNumber(parts[1])) return {};
    return Vec2(*toNumber(parts[0]), *toNumber(parts[1]));
}

bool isPoint(const std::string& place) { return toPixel(place) || place.find('@') != place.npos; }

std::string nameIn(const std::string& place) { return place.substr(0, place.find('@')); }

}  // namespace

Player::Grip Player::reach(const std::string& place) {
    const engine::World& world = session.world();
    const float start = world.time();
    float touchableSince = start;
    // Time is the world's, so the wait goes on only as steps are made: six at a time while nothing
    // can be touched, and two within staysStill.
    while (world.time() < start + kPatience) {
        std::optional<Grip> grip;
        try {
            grip = tryReach(place);
        } catch (const Failure&) {
            // It may yet come with the next scene, or its namesake may yet slide away.
        }
        if (!grip) {
            session.step(6);
            touchableSince = world.time();
        } else if (staysStill(grip->object) || world.time() > touchableSince + kPatienceWithMotion) {
            // staysStill has stepped the world, so the grip is taken afresh and not from before
            // those steps.
            if (grip = tryReach(place); grip) return *grip;
        }
    }
    std::string why;
    // This last try stands outside the catch, so an unknown or ambiguous name now reaches the
    // caller with its own message.
    if (const auto grip = tryReach(place, &why)) return *grip;
    fail("cannot touch '{}': {}", place, why);
}

std::optional<Player::Grip> Player::tryReach(const std::string& place, std::string* why) const {
    if (isPoint(place)) {
        const Vec2 pixel = locate(place);
        if (pixel == clampToScreen(pixel, 0))
            return Grip{engine::PointerRouter::objectAt(session.world(), pixel), pixel};
        if (why) *why = "it is off the screen, at " + showPixel(pixel);
        return {};
    }

    const Objects namesakes = objectsCalled(session.world(), place);
    Objects touchable;
    std::optional<Grip> grip;
    for (SceneObject* object : namesakes) {
        if (const auto pixel = sight.touchPixel(*object)) {
            touchable.push_back(object);
            grip = {object, *pixel};
        }
    }
    // Only namesakes that can be touched compete: with three buttons of one name and two of them
    // covered, the third is meant.
    if (touchable.size() > 1) failAsAmbiguous(place, touchable);
    if (grip || !why) return grip;
    for (const SceneObject* object : namesakes) {
        *why +=
            (namesakes.size() > 1 ? "\n    " + object->path() + ": " : "") + sight.whyUntouchable(*object);
    }
    return {};
}

SceneObject& Player::only(const std::string& name) const {
    Objects objects = objectsCalled(session.world(), name);
    // Inactive namesakes drop out only if an active one remains, and objectsCalled fails rather
    // than return an empty list, so there is a front object to return.
    if (std::ranges::any_of(objects, &SceneObject::isActive)) {
        std::erase_if(objects, [](const SceneObject* object) { return !object->isActive(); });
    }
    if (objects.size() > 1) failAsAmbiguous(name, objects);
    return *objects.front();
}

Vec2 Player::locate(const std::string& place) const {
    const auto area = isPoint(place) ? std::nullopt : sight.areaOf(only(place));
    return area ? area->center() : originOf(place);
}

Vec2 Player::originOf(const std::string& place) const {
    if (const auto pixel = toPixel(place)) return *pixel;
    const std::string name = nameIn(place);
    // The 1 skips the `@`: `Lamp@10,-5` gives the name `Lamp` and the offset 10,-5.
    const auto offset = name == place ? Vec2(0) : toPixel(place.substr(name.size() + 1));
    if (!offset) fail("expected object@dx,dy, not '{}'", place);
    const auto origin = sight.originOf(only(name));
    if (!origin) fail("'{}' is behind the camera", name);
    return *origin + *offset;
}

std::vector<float> Player::motionSigns(const SceneObject* object) const {
    // At 500 pixels a unit, the limit of 0.1 lets the camera shift by less than 0.0002 units along
    // an axis between two looks.
    constexpr float kPixelsPerUnit = 500;
    std::vector<float> signs;
    const auto note = [&](engine::Vec3 v) { signs.insert(signs.end(), {v.x, v.y, v.z}); };
    if (const auto area = object ? sight.areaOf(*object) : std::nullopt) {
        note({area->low, 0});
        note({area->high, 0});
    }
    const auto* camera = session.world().tryMainCamera();
    if (camera && !(object && sight.isUi(*object))) {
        note(camera->object().position() * kPixelsPerUnit);
        note(camera->object().forward() * kPixelsPerUnit);
    }
    return signs;
}

bool Player::staysStill(const engine::Ref<SceneObject>& object) {
    const std::vector<float> before = motionSigns(object.get());
    session.step(2);
    // Lists of different length are unequal too, so an object whose area appears or goes in the
    // meantime counts as moving.
    return std::ranges::equal(before, motionSigns(object.get()),
                              [](float a, float b) { return std::abs(a - b) < kStillPixels; });
}

void Player::waitForView() {
    // A view that still moves when the time is up is no Failure; the caller simply goes on.
    session.waitUntil([&] { return staysStill({}); }, kPatienceWithMotion);
}

void Player::press(Vec2 pixel, Button button) {
    engine::MouseFingers& mouse = session.mouse();
    if (session.world().services().device.quitRequested) fail("the game has quit");
    if (mouse.held(Button::Left)) {
        fail("the first finger is still down; a mouse puts the second finger down before the first");
    }
    if (button == Button::Right && mouse.ring()) fail("the second finger is down already");

    // The right button may still be held from the second finger's press, so it is let go before
    // the pointer travels.
    mouse.release(Button::Right);
    mouse.moveTo(pixel);
    session.step();
    mouse.press(button);
    session.step(kTapSteps);
}

void Player::glide(float seconds, const std::function<Vec2(float)>& path) {
    const auto steps = std::max<engine::Steps>(1, engine::stepsFor(seconds));
    // Counting from 1 makes the last share exactly 1, so the path is finished: four steps give
    // 0.25, 0.5, 0.75 and 1. A time of zero still takes one step.
    for (engine::Steps i = 1; i <= steps; ++i) {
        session.mouse().moveTo(clampToScreen(path(static_cast<float>(i) / static_cast<float>(steps))));
        session.step();
    }
}

void Player::moveTo(Vec2 pixel, float seconds) {
    const Vec2 from = session.mouse().position();
    glide(seconds, [&](float share) { return glm::mix(from, pixel, share); });
}

void Player::moveRound(Vec2 center, float degrees, float seconds) {
    // The arm is measured once, so clamping at the edge of the screen does not shorten the circle.
    // With 90 degrees, half the time gives a turn of 45.
    const Vec2 arm = session.mouse().position() - center;
    glide(seconds, [&](float share) {
        const float angle = std::atan2(arm.y, arm.x) + engine::toRadians(degrees) * share;
        return center + Vec2(std::cos(angle), std::sin(angle)) * glm::length(arm);
    });
}

void Player::release() {
    if (!session.mouse().held(Button::Left)) fail("the first finger is not down");
    session.mouse().release(Button::Left);
    session.step(kTapSteps);
}

void Player::liftSecond() {
    engine::MouseFingers& mouse = session.mouse();
    if (!mouse.ring()) fail("the second finger is not down");
    // It takes a fresh click of the right button to lift the finger, and the button must be up
    // before it can be pressed anew.
    mouse.release(Button::Right);
    mouse.press(Button::Right);
    mouse.release(Button::Right);
    session.step(kTapSteps);
}

void Player::tap(Vec2 pixel) {
    press(pixel);
    release();
}

void Player::doubleTap(Vec2 pixel) {
    tap(pixel);
    tap(pixel);
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    moveTo(to, seconds);
    // The pointer rests for three steps, so the finger lifts from a standstill.
    session.step(kTapSteps);
    release();
}

void Player::hitKey(engine::Key key) {
    session.world().input().keyDown(key);
    session.step(kTapSteps);
    session.world().input().keyUp(key);
    session.step(kTapSteps);
}

}  // namespace playtest

/*
 * Tracks which fingers hold a button and plays its sound on each press through one source shared
 * by the world's buttons.
 */
#include "engine/ui/Button.h"

#include "engine/data/Registration.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// All buttons share one source, since a click often hides its button or ends its scene.
struct ButtonVoice {
    // Made by the first say, and made anew if the source has gone.
    Ref<AudioSource> source;

    void say(World& world, const Sound& sound) {
        if (!source) {
            SceneObject& speaker = world.create("ButtonVoice");
            world.keepAcrossScenes(speaker);
            source = speaker.add<AudioSource>();
        }
        source->clip = sound;
        source->play();
    }
};

}  // namespace

const Registration<Button> kButton("Button");

void Button::describe(Schema<Button>& schema) {
    schema.field("sound", &Button::sound).watch("pressed", &Button::isPressed);
    schema.field("pressedTint", &Button::pressedTint).field("pressedScale", &Button::pressedScale);
    schema.check([](Button& button, const Node& node) {
        // awake fetches this graphic without a test.
        if (!button.object().tryGet<Graphic>()) node.fail("a Button needs an Image or a Text on its object");
    });
}

// Overrides whatever the scene data says about takesHits.
void Button::awake() { object().get<Graphic>().takesHits = true; }

void Button::onPointer(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Press) {
        // A set, so with two fingers down the button stays pressed until both are released.
        fingers_.insert(event.finger);
        if (sound) world().runState<ButtonVoice>().say(world(), sound);
    } else if (event.kind == PointerEvent::Kind::Release) {
        // Erasing a finger that onDisable has already cleared does nothing.
        fingers_.erase(event.finger);
    }
}

}  // namespace engine

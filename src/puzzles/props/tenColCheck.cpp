/*
 * Turns the arrow's entry and exit into the level's lockActive flag, a matching hint and a click.
 */
#include "puzzles/props/tenColCheck.h"

#include "boxlevels/Level_4.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "localisation/LabelLiteral.h"

namespace puzzles {

const engine::Registration<tenColCheck> kTenColCheck("tenColCheck");

void tenColCheck::describe(engine::Schema<tenColCheck>& schema) { schema.required("Box", &tenColCheck::Box); }

void tenColCheck::report(const engine::SceneObject& other, bool inside) {
    if (other.name() != "Arrow") return;
    auto& level = Box->get<boxlevels::Level_4>();
    level.lockActive = inside;
    level.SendHint(inside ? 63_label : 62_label);
    // The sound is optional: a mark without an AudioSource still sets the flag and sends the hint.
    if (auto* click = object().tryGet<engine::AudioSource>()) click->play();
}

}  // namespace puzzles

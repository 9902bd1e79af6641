/*
 * Passes the comings and goings of objects tagged "symbols" to the level's SymbolComb: the
 * object's name on entry, the text "null" on exit, both with this marker's bar.
 */
#include "puzzles/props/CheckCollider.h"

#include "boxlevels/Level_egy_b1.h"
#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<CheckCollider> kCheckCollider("CheckCollider");

void CheckCollider::describe(engine::Schema<CheckCollider>& schema) {
    schema.required("LevelScr", &CheckCollider::LevelScr).required("bar", &CheckCollider::bar);
}

void CheckCollider::report(const engine::SceneObject& other, const std::string& symbol) {
    if (other.tag() == "symbols") LevelScr->get<boxlevels::Level_egy_b1>().SymbolComb(symbol, bar);
}

}  // namespace puzzles

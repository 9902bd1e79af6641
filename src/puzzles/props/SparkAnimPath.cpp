/*
 * Exposes MoveByPath to the schema by name; a call starts a five-second tween along "MovePath".
 */
#include "puzzles/props/SparkAnimPath.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<SparkAnimPath> kSparkAnimPath("SparkAnimPath");

void SparkAnimPath::describe(engine::Schema<SparkAnimPath>& schema) {
    schema.method("MoveByPath", &SparkAnimPath::MoveByPath);
}

}  // namespace puzzles

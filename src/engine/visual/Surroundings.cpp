/*
 * Copies the values that are set into the world's Environment when the component is enabled.
 * Nothing is put back when it goes idle, so they last until something else writes them, and of
 * several Surroundings the last enabled wins.
 */
#include "engine/visual/Surroundings.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/visual/Environment.h"

namespace engine {

const Registration<Surroundings> kSurroundings("Surroundings");

void Surroundings::onEnable() {
    Environment& environment = world().environment();
    environment.ambient = ambient.value_or(environment.ambient);
    environment.exposure = exposure.value_or(environment.exposure);
    environment.bounce = bounce.value_or(environment.bounce);
    if (sky) environment.sky = sky;
}

void Surroundings::describe(Schema<Surroundings>& schema) {
    schema.field("ambient", &Surroundings::ambient).field("sky", &Surroundings::sky);
    schema.field("exposure", &Surroundings::exposure).field("bounce", &Surroundings::bounce);
}

}  // namespace engine

/*
 * Builds an argument from an object and checks the kind before a read, letting a Whole pass for a
 * Number.
 */
#include "engine/scene/Argument.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Argument::Argument(SceneObject& value) : kind_(Kind::Object), object_(value) {}

void Argument::expect(Kind wanted) const {
    if (kind_ != wanted && !(kind_ == Kind::Whole && wanted == Kind::Number)) {
        throw Fault("a message came with the wrong kind of argument");
    }
}

}  // namespace engine

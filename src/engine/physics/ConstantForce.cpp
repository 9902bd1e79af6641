/*
 * Registers the component as "ConstantForce" and names its two force vectors as fields of its
 * schema.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<ConstantForce> kConstantForce("ConstantForce");

void ConstantForce::describe(Schema<ConstantForce>& schema) {
    schema.field("force", &ConstantForce::force).field("relativeForce", &ConstantForce::relativeForce);
}

}  // namespace engine

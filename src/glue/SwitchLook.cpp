/*
 * Reads the caption's label each frame, activates one of two objects by it and deactivates the
 * other.
 */
#include "glue/SwitchLook.h"

#include "engine/data/Registration.h"
#include "localisation/MultiLangTextBase.h"

namespace glue {

const engine::Registration<SwitchLook> kSwitchLook("SwitchLook");

void SwitchLook::describe(engine::Schema<SwitchLook>& schema) {
    schema.required("caption", &SwitchLook::caption)
        .required("onLabel", &SwitchLook::onLabel)
        .required("whenOn", &SwitchLook::whenOn)
        .required("whenOff", &SwitchLook::whenOff);
}

void SwitchLook::lateUpdate() {
    // Any label other than onLabel counts as off.
    const bool on = Ostrevel::labelOf(*caption) == onLabel;
    whenOn->setActive(on);
    whenOff->setActive(!on);
}

}  // namespace glue

/*
 * Switches scene objects on or off by language, so that those listed for the current one show and
 * the others do not.
 */
#include "localisation/MultiLangObject.h"

#include "engine/data/Registration.h"

namespace Ostrevel {

const engine::Registration<MultiLangObject> kMultiLangObject("MultiLangObject");

void MultiLangObject::SwitchObject::describe(engine::Schema<SwitchObject>& schema) {
    // An entry without a language could not be matched; one without an object is let through, and
    // `Refresh` passes over it.
    schema.required("lang", &SwitchObject::lang).field("obj", &SwitchObject::obj);
}

void MultiLangObject::describe(engine::Schema<MultiLangObject>& schema) {
    describeLanguage(schema);
    schema.field("translations", &MultiLangObject::translations);
}

void MultiLangObject::Refresh() {
    // Entries apply in order, so an object listed more than once ends in the state that its last
    // entry gives.
    for (const auto& [lang, obj] : translations) {
        if (obj) obj->setActive(lang == currentLanguage());
    }
}

}  // namespace Ostrevel

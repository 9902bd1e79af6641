#pragma once

#include <vector>

#include "localisation/MultiLangComponent.h"

namespace Ostrevel {

/// Switches on the objects of the current language, and the others off.
class MultiLangObject : public MultiLangComponent {
public:
    struct SwitchObject {
        Language lang = Language::Russian;
        engine::Ref<engine::SceneObject> obj;

        static void describe(engine::Schema<SwitchObject>& schema);
    };

    std::vector<SwitchObject> translations;

    void Refresh() override;

    static void describe(engine::Schema<MultiLangObject>& schema);
};

}  // namespace Ostrevel

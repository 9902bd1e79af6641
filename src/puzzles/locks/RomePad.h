#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/visual/Picture.h"

namespace puzzles {

/// The throne hall's pad: each press raises a tab with a Roman numeral, and the right six open the
/// secret place.
class RomePad : public engine::Component {
public:
    void ButtonPress(engine::SceneObject& button);

    static void describe(engine::Schema<RomePad>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void ButtonRelease(engine::SceneObject& button);
    void butCheck() { butAnimated = false; }
    void TabWork();
    void tabCheck() { tabAnimated = false; }
    void openSecretPlace();
    void dropTabs();

    std::vector<Object> tabs;
    std::vector<engine::Picture> symbols;  ///< By value, from I to M.
    Object SecretPlace, FocusSecretPlace;
    std::string activeCode;
    std::string code;
    int bcnt = 0;
    // Presses are refused while either is set.
    bool butAnimated = false;
    bool tabAnimated = false;
};

}  // namespace puzzles

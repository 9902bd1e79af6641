#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace shell {

/// The privacy prompt, which holds the older menu back until it is confirmed once.
class Policy : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Cookie;
    engine::Ref<engine::SceneObject> GamePanel;
    engine::Ref<engine::SceneObject> pBut;
    engine::Ref<engine::SceneObject> nullCube;

    /// Only saves the consent.
    void ConfirmPolicy();
    /// Holds the menu back behind the prompt, or lets it go with the privacy button shown.
    void showPrompt(bool shown);

    void OpenLinkPP() { open("privacyPage"); }
    void OpenLinkGP() { open("developerPage"); }
    void OpenLinkOne() { open("firstVideoPage"); }
    void OpenLinkTwo() { open("secondVideoPage"); }

    static void describe(engine::Schema<Policy>& schema);

private:
    void start() override;
    void open(const std::string& setting) const;
};

}  // namespace shell

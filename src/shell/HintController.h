#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace shell {

/// Keeps the hint that fits the player's progress, and shows it once a video has been watched.
class HintController : public engine::Component {
public:
    /// The label of the current hint. Rooms write it as their puzzles advance.
    int ShowHint = 0;
    engine::Ref<engine::Text> MainHint;
    /// The caption of the get-hint control; green while a video is ready.
    engine::Ref<engine::Text> HintText;
    /// The label that comes back after the no-video message.
    int CachedText = 0;
    bool showDenied = false;

    void GetHint(int lvl);
    /// Says for a moment that there is no video.
    void AdDenied();
    void HintAvailability(bool Available);

    static void describe(engine::Schema<HintController>& schema);

private:
    void HideDenied();
    void say(int label, engine::Color color) const;
};

}  // namespace shell

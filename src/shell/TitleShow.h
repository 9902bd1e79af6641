#pragma once

#include "engine/ui/Image.h"

namespace shell {

/// Fades the menu's title image.
class TitleShow : public engine::Component {
public:
    void FadeImage(bool fadeAway);
    /// Deletes the whole save.
    void ClearPrefs();

    static void describe(engine::Schema<TitleShow>& schema);

private:
    void start() override { image().setEnabled(true); }

    engine::Image& image() const { return object().get<engine::Image>(); }
    engine::Routine fadeIn();
    engine::Routine fadeOut();
};

}  // namespace shell

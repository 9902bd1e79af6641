/*
 * Fades the title image in to an alpha of 0.85 or out to nothing, one routine at a time, so the
 * latest request wins.
 */
#include "shell/TitleShow.h"

#include "engine/data/Registration.h"
#include "shell/Saved.h"

namespace shell {

constexpr float kTitleAlpha = 0.85f;

const engine::Registration<TitleShow> kTitleShow("TitleShow");

void TitleShow::describe(engine::Schema<TitleShow>& schema) {
    schema.method("FadeImage", &TitleShow::FadeImage).method("ClearPrefs", &TitleShow::ClearPrefs);
}

void TitleShow::FadeImage(bool fadeAway) {
    // A fade-out that ran on would switch off the title that has just been asked back.
    stopRoutines();
    run(fadeAway ? fadeOut() : fadeIn());
}

// Unlike the menu's reset, this also takes the accepted privacy page and the sound and shadow
// settings.
void TitleShow::ClearPrefs() { saved(world()).deleteAll(); }

engine::Routine TitleShow::fadeIn() {
    for (float alpha = 0; alpha <= kTitleAlpha; alpha += frameTime()) {
        image().color = engine::kWhite.withAlpha(alpha);
        co_await engine::nextFrame;
    }
}

engine::Routine TitleShow::fadeOut() {
    for (float alpha = kTitleAlpha; alpha >= 0; alpha -= frameTime()) {
        image().color = engine::kWhite.withAlpha(alpha);
        co_await engine::nextFrame;
    }
    // Only the fade-out touches the enabled flag, so whoever fades the title back in must enable
    // it first.
    image().setEnabled(false);
}

}  // namespace shell

#pragma once

#include "engine/scene/SceneObject.h"
#include "localisation/LabelLiteral.h"

// The sound switch, which the menu and the pause panel both have.
namespace shell {

inline constexpr int kOnLabel = 89_label;
inline constexpr int kOffLabel = 90_label;

/// Applies the saved volume and shows it on the switch's caption. Tells whether the sound is on.
bool applySavedSound(const engine::SceneObject& caption);
/// Saves the volume, applies it and shows it.
void switchSound(const engine::SceneObject& caption, bool on);

}  // namespace shell

/*
 * Names the scenes for calls such as World::loadSceneAsync.
 */
#pragma once

namespace shell {

inline constexpr const char* kMenuScene = "DoorsMenu";
inline constexpr const char* kGameScene = "baseScene";

}  // namespace shell

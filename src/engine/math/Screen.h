#pragma once

namespace engine {

// The logical screen, whatever the window's size. Its origin is the lower left corner.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

}  // namespace engine

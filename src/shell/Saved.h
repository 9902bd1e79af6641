#pragma once

#include "engine/scene/World.h"
#include "engine/services/Services.h"

namespace shell {

// The keys of the save.
inline constexpr const char* kCurrentRoom = "CurrentRoom";
inline constexpr const char* kCurrentBox = "CurrentBox";
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kPrivacy = "Privacy";
inline constexpr const char* kAudio = "Audio";
inline constexpr const char* kShadows = "RTS";

inline engine::Preferences& saved(const engine::World& world) { return world.services().preferences; }

/// The saved room index, or the nearest one that exists among `count` rooms.
inline int savedRoom(const engine::World& world, std::size_t count) {
    return std::max(0, std::min(saved(world).getInt(kCurrentRoom), static_cast<int>(count) - 1));
}

}  // namespace shell

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/visual/Material.h"
#include "host/render/patterns/PatternCache.h"
#include "host/window/Window.h"

namespace host {
namespace {

// A pattern that was asked for once and never drawn again is painted but never uploaded. It must not
// stay with the cache, holding its levels, once no room wants it.
TEST(PatternCache, LetsGoOfAPatternThatWasPaintedButNeverDrawn) {
    const Window window{{.width = 64, .height = 64, .hidden = true}};
    PatternCache patterns;
    engine::Material material;
    material.pattern.kind = engine::Pattern::Kind::Boards;
    patterns.texture(material);

    patterns.forgetUses();
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (patterns.holds(material) && std::chrono::steady_clock::now() < due) {
        patterns.dropUnused();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(patterns.holds(material));
}

}  // namespace
}  // namespace host

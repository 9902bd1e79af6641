#pragma once

#include <future>
#include <map>
#include <optional>
#include <vector>

#include "host/render/gl/Bitmap.h"
#include "host/render/gl/Texture.h"
#include "host/render/patterns/Recipes.h"

namespace engine {
struct Material;
}

namespace host {

/// The textures of patterns, painted on other threads. Red is half the shade, green the share of the
/// second colour, and blue and alpha are the slopes along u and v: one fetch serves a whole surface.
class PatternCache {
public:
    /// Of the steepest relief that a texture can hold.
    static constexpr float kSteepest = 1.25f;

    /// A plain texture stands in until the pattern is painted. May change what is bound to unit 0.
    const gl::Texture& texture(const engine::Material& material);
    /// Loads those that are painted, so that their levels wait no longer in memory. May change what is
    /// bound to unit 0.
    void uploadPainted();
    /// Waits for all that have been asked for.
    void finish();
    /// Waits for the material's alone, which it asks for.
    void finish(const engine::Material& material);
    /// Starts to note afresh what is asked for.
    void forgetUses();
    /// Frees those that nothing has asked for since `forgetUses`.
    void dropUnused();
    /// Whether the material's pattern is being painted, or is kept.
    bool holds(const engine::Material& material) const { return entries_.contains(swatchOf(material)); }

private:
    struct Entry {
        std::future<std::vector<Bitmap>> painting;
        std::optional<gl::Texture> texture;
        bool used = true;
    };

    static Swatch swatchOf(const engine::Material& material);
    /// Uploads what the entry's painting has made.
    static const gl::Texture& collect(Entry& entry);
    const gl::Texture& texture(const Swatch& swatch);

    std::map<Swatch, Entry> entries_;
};

}  // namespace host

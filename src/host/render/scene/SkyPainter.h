/*
 * Paints the sky of a view from one engine material, with either a picture or a pattern as its
 * texture.
 */
#pragma once

#include "engine/visual/Material.h"
#include "host/render/gl/OnFirstUse.h"
#include "host/render/gl/PictureCache.h"
#include "host/render/patterns/PatternCache.h"
#include "host/render/scene/Cover.h"
#include "host/render/scene/Space.h"

namespace host {

/// Fills whatever nothing solid has covered.
class SkyPainter {
public:
    SkyPainter(PatternCache& patterns, PictureCache& pictures);

    void draw(const engine::Material& sky, const View& view);

private:
    // Both caches are borrowed and must outlive the painter.
    PatternCache& patterns_;
    PictureCache& pictures_;
    gl::OnFirstUse<Cover, std::string, std::string_view> gradient_, panorama_;
};

}  // namespace host

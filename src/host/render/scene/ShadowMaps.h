#pragma once

#include <array>
#include <string_view>

#include "host/render/gl/Framebuffer.h"
#include "host/render/gl/Program.h"
#include "host/render/scene/Lamp.h"
#include "host/render/scene/Stage.h"

namespace host {

/// Real-time shadows of the strongest lamps. Each lamp has a row of six square maps, the sides of a
/// cube around it, and a map is drawn again only when something in it has changed.
class ShadowMaps {
public:
    /// Gives `vec3 realTimeShadows(position, normal)`: how much of each of the three lamps is seen.
    static const std::string_view kGlsl;

    ShadowMaps();

    /// Changes the bound framebuffer and the viewport.
    void update(Stage& stage, const Lighting& lighting);

    /// From 1; 0 for a lamp that has no maps.
    int numberOf(const Lamp& lamp) const;
    void setUniforms(const gl::Program& program, int unit) const;

private:
    static constexpr int kLamps = 3;

    struct Cube {
        const void* lamp = nullptr;
        Vec3 centre;
        glm::mat3 turn{1};
        /// Narrows the forward side onto the room, for a lamp that shines one way.
        float zoom = 1;
        float nearPlane = 1;
        float farPlane = 2;
        std::array<std::size_t, 6> contents{};  ///< A hash of what each map shows.
    };

    void aim(Cube& cube, const Lamp& lamp, const Bounds& room) const;
    void drawSide(Stage& stage, int row, int side);

    std::array<Cube, kLamps> cubes_;
    gl::Texture depths_;
    gl::Framebuffer target_;
    gl::Program program_;
};

}  // namespace host

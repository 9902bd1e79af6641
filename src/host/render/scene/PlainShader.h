#pragma once

#include <string_view>

namespace host {

// For passes over the stage that need only the triangles.
inline constexpr std::string_view kPlainVertexGlsl = R"(
    layout(location = 0) in vec3 aPosition;
    uniform mat4 uToClip;
    void main() { gl_Position = uToClip * vec4(aPosition, 1.0); }
)";

inline constexpr std::string_view kPlainFragmentGlsl = R"(
    out vec4 oColor;
    void main() { oColor = vec4(1.0); }
)";

}  // namespace host

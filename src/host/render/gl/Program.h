#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace host::gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// The version line, high precision and `defines` go in front of both sources. Throws a HostError
    /// with the driver's complaint.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    GLuint id() const { return id_; }
    void use() const { glUseProgram(id_); }

    /// -1 for a uniform that the shaders do not use; setting that does nothing.
    GLint location(const char* name) const;

    // The program must be in use.
    void set(const char* name, int value) const;
    void set(const char* name, float value) const;
    void set(const char* name, engine::Vec2 value) const;
    void set(const char* name, engine::Vec3 value) const;
    void set(const char* name, engine::Vec4 value) const;
    void set(const char* name, const engine::Mat4& value) const;
    void set(const char* name, std::span<const engine::Vec4> values) const;

private:
    GLuint id_;
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace host::gl

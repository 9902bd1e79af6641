/*
 * Builds a GL program from two sources and sets its uniforms. The constructor compiles both
 * shaders, gathers the driver's remarks in one string and links, then either throws with them or
 * leaves a usable `id_`, which the destructor deletes. Each setter finds its uniform through
 * `location`, which remembers the driver's answers in `locations_`.
 */
#include "host/render/gl/Program.h"

#include "host/HostError.h"

namespace host::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLongestComplaint = 1024;

/// Adds to `complaints` what the compiler has to say, if anything.
GLuint addShader(GLuint program, GLenum kind, std::string_view defines, std::string_view body,
                 std::string& complaints) {
    const std::string source = std::string(kPreamble).append(defines).append("\n#line 1\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char complaint[kLongestComplaint] = "";
    glGetShaderInfoLog(shader, kLongestComplaint, nullptr, complaint);
    complaints += complaint;
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program lets go of it.
    return shader;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : id_(glCreateProgram()) {
    std::string complaints;
    const GLuint shaders[] = {addShader(id_, GL_VERTEX_SHADER, defines, vertex, complaints),
                              addShader(id_, GL_FRAGMENT_SHADER, defines, fragment, complaints)};
    // Whether each shader compiled is not asked: one that did not makes the link fail, so a single
    // check covers both. Remarks on a program that links are dropped.
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    // The linked program needs them no more, and the driver frees its copies of their code.
    for (const GLuint shader : shaders) glDetachShader(id_, shader);
    if (linked) return;

    char complaint[kLongestComplaint] = "";
    glGetProgramInfoLog(id_, kLongestComplaint, nullptr, complaint);
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // once its log has been read.
    glDeleteProgram(id_);
    throw HostError("the graphics driver refuses a shader: " + complaints + complaint);
}

Program::~Program() { glDeleteProgram(id_); }

GLint Program::location(const char* name) const {
    auto known = locations_.find(std::string_view(name));
    // An answer of -1 is kept too, so an unused name costs the driver one question.
    if (known == locations_.end()) known = locations_.emplace(name, glGetUniformLocation(id_, name)).first;
    return known->second;
}

void Program::set(const char* name, int value) const { glUniform1i(location(name), value); }
void Program::set(const char* name, float value) const { glUniform1f(location(name), value); }
void Program::set(const char* name, engine::Vec2 value) const { glUniform2fv(location(name), 1, &value.x); }
void Program::set(const char* name, engine::Vec3 value) const { glUniform3fv(location(name), 1, &value.x); }
void Program::set(const char* name, engine::Vec4 value) const { glUniform4fv(location(name), 1, &value.x); }

void Program::set(const char* name, const engine::Mat4& value) const {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x);
}

void Program::set(const char* name, std::span<const engine::Vec4> values) const {
    // An empty span has no first element to point at; the uniform then keeps its values.
    if (!values.empty()) glUniform4fv(location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace host::gl

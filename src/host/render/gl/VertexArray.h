#pragma once

#include <cstddef>
#include <initializer_list>

#include "host/render/gl/Buffer.h"

namespace host::gl {

/// One input of a vertex shader. Whole-number types are read as fractions of their range.
struct Attribute {
    GLuint location;
    int count;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

class VertexArray : public Handle<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void bind() const { glBindVertexArray(id()); }

    /// Takes the attributes from `vertices`, and stays bound, so that an index buffer may follow.
    void attach(const Buffer& vertices, std::size_t stride, std::initializer_list<Attribute> attributes);
};

}  // namespace host::gl

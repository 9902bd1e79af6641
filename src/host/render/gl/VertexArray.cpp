/*
 * Records in a vertex array how a buffer's bytes feed a shader's inputs.
 */
#include "host/render/gl/VertexArray.h"

namespace host::gl {

void VertexArray::attach(const Buffer& vertices, std::size_t stride,
                         std::initializer_list<Attribute> attributes) {
    bind();
    // glVertexAttribPointer notes the buffer that is bound at the time, in the array that is
    // bound, so both come first.
    vertices.bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

}  // namespace host::gl

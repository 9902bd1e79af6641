/*
 * Ties one buffer object to the target it is bound to, and works out the byte size of an upload
 * from the range's element type.
 */
#pragma once

#include <ranges>

#include "host/render/gl/Handle.h"

namespace host::gl {

class Buffer : public Handle<glGenBuffers, glDeleteBuffers> {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

    void bind() const { glBindBuffer(target_, id()); }

    /// Replaces its contents, and leaves it bound.
    template <std::ranges::contiguous_range Range>
    void fill(const Range& values, GLenum usage = GL_STATIC_DRAW) {
        // glBufferData writes to whatever the target has bound.
        bind();
        const auto bytes = std::size(values) * sizeof(std::ranges::range_value_t<Range>);
        glBufferData(target_, static_cast<GLsizeiptr>(bytes), std::data(values), usage);
    }

private:
    GLenum target_;
};

}  // namespace host::gl

#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace host::gl {

/// Owns one OpenGL object of a kind that is made and deleted by the two given functions.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Handle() { Delete(1, &id_); }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace host::gl

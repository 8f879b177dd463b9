#pragma once

// The one include of the OpenGL entry points; only files of the window backend see it.
#include <epoxy/gl.h>

#include <cstdint>
#include <initializer_list>

namespace platform::window {

// Lays the bound vertex buffer out as float attributes packed one after another, numbered from
// 0 in the order given: {3, 2, 4} is a position, a corner and a colour in 9 floats a vertex.
inline void PackedFloatAttributes(std::initializer_list<GLint> sizes) {
    GLsizei stride = 0;
    for (GLint n : sizes) stride += n * static_cast<GLsizei>(sizeof(float));
    GLuint index = 0;
    std::uintptr_t offset = 0;
    for (GLint n : sizes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(
            index, n, GL_FLOAT, GL_FALSE, stride,
            // The API takes a buffer offset in a pointer's place.
            reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        offset += n * sizeof(float);
        ++index;
    }
}

}  // namespace platform::window

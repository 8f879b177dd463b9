#pragma once

#include <string>

#include "platform/window/Gl.h"

namespace platform::window {

// A linked vertex and fragment program. Compile errors are returned with the shader's name so
// a broken driver or shader says where it failed.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram() { Release(); }
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Release();
    // Forgets the handle without deleting it: the context that owned it is gone.
    void Abandon() { id_ = 0; }
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace platform::window

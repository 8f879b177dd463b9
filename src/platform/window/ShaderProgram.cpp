/*
 * Compiles a vertex and a fragment source and links them into the one GL program a ShaderProgram
 * holds. Build gives up the program held before, so a failed build leaves the handle at 0 and the
 * driver's log in the error text. The calls need a current GL context.
 */
#include "platform/window/ShaderProgram.h"

#include <vector>

namespace platform::window {

namespace {

GLuint Compile(GLenum kind, const char* source, std::string& log) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // One char beyond the reported length, all zeroed, keeps the text terminated even when the
        // length is 0.
        std::vector<char> text(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(s, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool ShaderProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                          std::string& error) {
    Release();
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // A shader still attached is only marked for deletion; it goes when glDeleteProgram frees the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(id_, sizeof text - 1, nullptr, text);
        error = std::string(name) + " program: " + text;
        Release();
        return false;
    }
    return true;
}

void ShaderProgram::Release() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
}

}  // namespace platform::window

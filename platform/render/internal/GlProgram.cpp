/*
 * Builds a GL program from two shader sources and owns it until destruction. Each failed step is
 * logged and leaves the id at 0, which the other methods check, so a context must be current for
 * both constructor and destructor.
 */
#include "platform/render/internal/GlProgram.h"

#include <GLES3/gl3.h>

#include "platform/core/Log.h"

namespace platform {

namespace {
// Returns 0 on failure, after logging the driver's text and deleting the shader, so the caller has
// only real names to free.
GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(std::string("shader ") + name + " does not compile: " + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char text[2048] = {};
            glGetProgramInfoLog(id_, sizeof text, nullptr, text);
            Log::Error(std::string("shader ") + name + " does not link: " + text);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // Deleting here only marks the shaders: a linked program keeps them alive while they stay
    // attached.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

int GlProgram::Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

}  // namespace platform

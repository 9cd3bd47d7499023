/*
 * Turns a vertex and a fragment body into a linked GL program that the object owns until it is
 * destroyed. Build compiles the two stages, then links them; when a step fails it deletes the GL
 * objects made so far and returns null with the log in error. Building and destroying both need
 * the GL context to be current.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace s30 {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the terminating zero in the length and reports 0 when there is no log. Keeping at
    // least one zeroed byte makes the result a valid empty string then.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    }
    return log.data();
}

// Returns 0 on failure, which is never a valid shader name, and writes error only then.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::string ShaderProgram::Source(GlApi api, std::string_view body) {
    std::string source = api == GlApi::Es30
                             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
    source += body;
    return source;
}

std::unique_ptr<ShaderProgram> ShaderProgram::Build(GlApi api, std::string_view vertexBody,
                                                    std::string_view fragmentBody, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, Source(api, vertexBody), error);
    if (vertex == 0) {
        return nullptr;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, Source(api, fragmentBody), error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it together with the program, so this
    // one place serves both a good and a failed link.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader program does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

} // namespace s30

#pragma once
// A linked GLSL program built from bodies written once for both GL dialects: the version line
// (and, for ES, default precisions) is put in front, so the same text runs as "#version 330 core"
// on the desktop and "#version 300 es" on phones. Bodies stick to the common subset: explicit
// attribute and output locations, texture(), no implicit int/float conversions.
#include "platform/render/Window.h"

#include "platform/render/GlHeaders.h"
#include <memory>
#include <string>
#include <string_view>

namespace s30 {

class ShaderProgram {
public:
    // The full source of one stage for the given dialect.
    static std::string Source(GlApi api, std::string_view body);
    // Nullptr with error holding the compiler's or linker's log.
    static std::unique_ptr<ShaderProgram> Build(GlApi api, std::string_view vertexBody,
                                                std::string_view fragmentBody, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint Id() const { return program; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    explicit ShaderProgram(GLuint program) : program(program) {}
    GLuint program;
};

} // namespace s30

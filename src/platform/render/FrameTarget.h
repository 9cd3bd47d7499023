#pragma once
// An off-screen framebuffer with colour and depth: the 3D view is drawn into one below a render
// scale of 1 and stretched over the window.
#include "platform/render/GlHeaders.h"
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace s30 {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the target for drawing, resized to size (at least 1x1).
    void Begin(glm::ivec2 size);
    // Copies the colour into the framebuffer given (0: the window) of the size given, smoothly
    // when the sizes differ.
    void BlitInto(GLuint drawFramebuffer, glm::ivec2 drawSize) const;
    GLuint Framebuffer() const { return framebuffer; }
    glm::ivec2 Size() const { return size; }

private:
    void Destroy();

    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
};

// The colour of a framebuffer (0: the window's back buffer) of the given size as opaque RGBA rows,
// top row first.
std::vector<unsigned char> ReadFramebuffer(GLuint framebuffer, glm::ivec2 size);
// The same written as a PNG; the error says what failed.
std::optional<std::string> WriteFramebufferPng(GLuint framebuffer, glm::ivec2 size, const std::string& path);

} // namespace s30

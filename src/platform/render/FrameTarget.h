#pragma once
// The off-screen framebuffer every frame is drawn into and then copied to the window. Keeping the
// frame there means a screenshot can read the last rendered frame at any time, whatever the
// window system did with its buffers after the swap.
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
    void CopyToWindow() const { BlitInto(0, size); }
    // Copies the colour into the framebuffer given (0: the window) of the size given, smoothly
    // when the sizes differ.
    void BlitInto(GLuint drawFramebuffer, glm::ivec2 drawSize) const;
    GLuint Framebuffer() const { return framebuffer; }
    bool HasFrame() const { return framebuffer != 0; }
    glm::ivec2 Size() const { return size; }
    // RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels() const;
    std::optional<std::string> WritePng(const std::string& path) const;

private:
    void Destroy();

    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
};

} // namespace s30

/*
 * Owns an offscreen framebuffer with colour and depth-stencil storage, and reads framebuffers back
 * into memory or a PNG. Begin must come first in a frame: it creates or resizes the storage and
 * binds it for drawing, after which BlitInto copies the colour to another framebuffer. The two
 * read functions work on any framebuffer name, 0 being the default one.
 */
#include "platform/render/FrameTarget.h"

#include <algorithm>
#include <stb_image_write.h>

namespace s30 {

FrameTarget::~FrameTarget() {
    Destroy();
}

// GL ignores the name 0 when deleting, so this may run before the first Begin or twice in a row.
// Zeroing the names keeps deleted ones from being used again.
void FrameTarget::Destroy() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
}

void FrameTarget::Begin(glm::ivec2 wanted) {
    // A zero or negative size is raised to 1 by 1, so there is always some storage to attach.
    wanted = glm::max(wanted, glm::ivec2(1));
    // Storage is rebuilt only for a new size; otherwise the existing one is just bound again,
    // contents included.
    if (framebuffer == 0 || wanted != size) {
        Destroy();
        size = wanted;
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void FrameTarget::BlitInto(GLuint drawFramebuffer, glm::ivec2 drawSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, drawSize.x, drawSize.y, GL_COLOR_BUFFER_BIT,
                      drawSize == size ? GL_NEAREST : GL_LINEAR);
    // Leaves the destination bound for both reading and drawing, so later draws land there.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
}

std::vector<unsigned char> ReadFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The default framebuffer has no colour attachments; its image is in the back buffer.
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom.
    for (int y = 0; y < size.y / 2; ++y) {
        auto top = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rowBytes);
        auto bottom =
            pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * rowBytes);
        // Rows swap in pairs: of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays put.
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
    }
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255; // the frame is opaque whatever blending left in alpha
    }
    return pixels;
}

// Nothing returned means the file was written; otherwise the string is the error.
std::optional<std::string> WriteFramebufferPng(GLuint framebuffer, glm::ivec2 size, const std::string& path) {
    const std::vector<unsigned char> pixels = ReadFramebuffer(framebuffer, size);
    if (stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) == 0) {
        return "cannot write \"" + path + "\"";
    }
    return std::nullopt;
}

} // namespace s30

/*
 * Decodes an image file into tightly packed 8-bit RGB rows and looks up single pixels by
 * coordinate.
 */
#include "ScreenshotImage.h"

#include <stb_image.h>

namespace s30 {

std::optional<ScreenshotImage> ScreenshotImage::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (data == nullptr) {
        return std::nullopt;
    }
    ScreenshotImage image;
    image.width = w;
    image.height = h;
    image.rgb.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    stbi_image_free(data);
    return image;
}

glm::ivec3 ScreenshotImage::At(int x, int y) const {
    // Both coordinates must lie inside the image; at width 10, pixel (2, 1) starts at byte 36.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

} // namespace s30

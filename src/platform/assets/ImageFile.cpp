/*
 * Decodes an image file through stb_image, copies the pixels into a vector and frees the library's
 * buffer.
 */
#include "platform/assets/ImageFile.h"

#include <stb_image.h>

namespace s30 {

DecodedImage DecodeImageFile(const std::filesystem::path& file) {
    DecodedImage image;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) {
        image.width = image.height = 0;
        image.error = stbi_failure_reason();
        return image;
    }
    // Widened before multiplying, so the byte count is not computed in int.
    image.rgba.assign(pixels, pixels + std::size_t(image.width) * std::size_t(image.height) * 4);
    stbi_image_free(pixels);
    return image;
}

} // namespace s30

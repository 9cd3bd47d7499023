/*
 * Maps images to GL textures, uploading pixels and a full mip chain on the first request and
 * answering later ones from the map. Get finds the entry and compares sizes; Upload decodes if
 * needed, checks the pixels and fills the entry. The cache owns the textures, so it must be
 * destroyed while the GL context is current.
 */
#include "platform/render/TextureCache.h"

#include <cstdio>

#include "platform/assets/ImageFile.h"
#include "platform/render/MipLevels.h"

namespace s30 {

TextureCache::~TextureCache() {
    for (auto& [path, entry] : byPath) {
        glDeleteTextures(1, &entry.texture);
    }
    for (auto& [address, entry] : byAddress) {
        glDeleteTextures(1, &entry.texture);
    }
}

GLuint TextureCache::Get(const ImageData& image) {
    // The first request creates an entry with texture 0. A rejected image leaves it at 0, so the
    // next Get tries the upload again.
    Entry& entry = image.path.empty() ? byAddress[&image] : byPath[image.path];
    if (entry.texture != 0 && entry.width == image.width && entry.height == image.height) {
        return entry.texture;
    }
    return Upload(image, entry);
}

GLuint TextureCache::Upload(const ImageData& image, Entry& entry) {
    // Pixels not held are decoded from the image's file for the upload and go with it: the texture
    // is the only copy kept.
    DecodedImage decoded;
    if (image.rgba.empty() && !image.file.empty()) {
        decoded = DecodeImageFile(image.file);
    }
    const std::vector<uint8_t>& pixels = decoded.rgba.empty() ? image.rgba : decoded.rgba;
    const std::string name = image.path.empty() ? image.name : image.path;
    if (!decoded.error.empty()) {
        // The insert succeeds only the first time a name is seen, which keeps an image requested
        // every frame from repeating its message.
        if (reported.insert(name).second) {
            std::fprintf(stderr, "render: cannot decode image \"%s\" (%s): %s; drawn untextured\n",
                         name.c_str(), image.file.c_str(), decoded.error.c_str());
        }
        return 0;
    }
    // The sides are widened before they are multiplied, so a large image cannot overflow int here.
    const bool valid =
        image.width > 0 && image.height > 0 &&
        pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (!valid) {
        if (reported.insert(name).second) {
            std::fprintf(stderr, "render: image \"%s\" is %dx%d with %zu bytes, not RGBA; drawn untextured\n",
                         name.c_str(), image.width, image.height, pixels.size());
        }
        return 0;
    }
    // A changed size reuses the texture name, so the name handed out earlier stays valid.
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
    }
    // The size is recorded only after the checks, so a rejected image never passes for the cached
    // one in Get.
    entry.width = image.width;
    entry.height = image.height;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top first, so texture coordinate v = 0 is the image's top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    MipLevel level{image.width, image.height, {}};
    // Runs until both sides are 1, as a complete mip chain needs. The first pass reads the full
    // image because level holds no pixels yet; later passes read the level before, which stays
    // alive until the new one is assigned.
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = HalveRgba(index == 1 ? pixels.data() : level.rgba.data(), level.width, level.height);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
    }
    return entry.texture;
}

} // namespace s30

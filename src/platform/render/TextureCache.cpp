#include "platform/render/TextureCache.h"

#include <cstdio>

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
    Entry& entry = image.path.empty() ? byAddress[&image] : byPath[image.path];
    if (entry.texture != 0 && entry.width == image.width && entry.height == image.height) {
        return entry.texture;
    }
    return Upload(image, entry);
}

GLuint TextureCache::Upload(const ImageData& image, Entry& entry) {
    const bool valid =
        image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (!valid) {
        const std::string name = image.path.empty() ? image.name : image.path;
        if (reported.insert(name).second) {
            std::fprintf(stderr, "render: image \"%s\" is %dx%d with %zu bytes, not RGBA; drawn untextured\n",
                         name.c_str(), image.width, image.height, image.rgba.size());
        }
        return 0;
    }
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
    }
    entry.width = image.width;
    entry.height = image.height;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top first, so texture coordinate v = 0 is the image's top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return entry.texture;
}

} // namespace s30

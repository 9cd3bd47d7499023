#pragma once
// GPU textures of ImageData, uploaded once with mipmaps. An image is known by its resource path
// when it has one (two loads of the same sprite share a texture), else by its address; a cached
// entry whose size no longer matches the image is uploaded again. An image whose pixels are not
// held is decoded from its file for the upload. A malformed image (pixel count not width * height
// * 4, or a file that no longer decodes) gets no texture and one message on standard error.
#include "platform/assets/ImageData.h"

#include "platform/render/GlHeaders.h"
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace s30 {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 when the image cannot be a texture.
    GLuint Get(const ImageData& image);
    size_t Count() const { return byPath.size() + byAddress.size(); }

private:
    struct Entry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };
    GLuint Upload(const ImageData& image, Entry& entry);

    std::unordered_map<std::string, Entry> byPath;
    std::unordered_map<const ImageData*, Entry> byAddress;
    std::unordered_set<std::string> reported;
};

} // namespace s30

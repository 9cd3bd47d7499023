#pragma once
// Writing the generator's products: PNG through stb_image_write, WAV (16-bit PCM mono) by hand.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace s30::assetgen {

class OutputFiles {
public:
    // Each returns an empty string on success, else what went wrong and where.
    static std::string WritePng(const std::filesystem::path& file, int width, int height,
                                const std::vector<uint8_t>& rgba);
    static std::string WriteWav(const std::filesystem::path& file, const std::vector<float>& samples,
                                int rate);
    static std::string WriteText(const std::filesystem::path& file, const std::string& text);
};

} // namespace s30::assetgen

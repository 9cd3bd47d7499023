#pragma once
// Decoding the game's PNG files to 8-bit RGBA, for the registry and for a texture made from an
// image whose pixels are not held.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace s30 {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes; empty when the file could not be decoded
    std::string error;         // why not, when empty
};

DecodedImage DecodeImageFile(const std::filesystem::path& file);

} // namespace s30

#pragma once
// A sprite or texture: 8-bit RGBA pixels, rows top to bottom, or only its size and the file the
// pixels are decoded from when a texture is first made of it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace s30 {

struct ImageData {
    std::string name; // the last part of the resource path ("Tick" for "Graphics/GamePlay/Tick")
    std::string path; // the full resource path
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, or empty when not held
    std::filesystem::path file; // the PNG holding the pixels that are not held; empty when they are
};

} // namespace s30

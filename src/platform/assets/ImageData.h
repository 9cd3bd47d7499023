#pragma once
// A decoded sprite or texture: 8-bit RGBA pixels, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace s30 {

struct ImageData {
    std::string name; // the last part of the resource path ("Tick" for "Graphics/GamePlay/Tick")
    std::string path; // the full resource path
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
};

} // namespace s30

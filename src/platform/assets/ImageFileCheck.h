#pragma once
// Checks the generated images of an install before the game starts, cheaply enough for every start:
// each catalogued image must be a file, begin as a PNG with the catalogued size, and end with the
// PNG's closing chunk (a cut-short copy does not). The pixels are decoded later, when first used.
#include <filesystem>
#include <string>

namespace s30 {

// The first catalogued image under `root` that is missing or damaged, as "FILE: what is wrong"; empty
// when every one looks whole.
std::string FirstBadImage(const std::filesystem::path& root);

} // namespace s30

#pragma once
// Finds a font file through fontconfig, asking for a face that has a given character (the "≥" of
// the mission terms), so a substitute family still draws it.
#include <optional>
#include <string>

namespace s30 {

// The file of the best match for family, or nothing with error set.
std::optional<std::string> FindFontFile(const std::string& family, char32_t mustHave, std::string& error);

} // namespace s30

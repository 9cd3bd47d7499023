/*
 * Parses a mission number strictly, by turning the parsed value back into text and comparing it
 * with the input.
 */
#include "campaign/MissionNumber.h"

#include <charconv>
#include <string>

namespace s30 {

std::optional<MissionNumber> MissionNumber::Parse(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    // from_chars reads "07" fully as 7, so only the comparison with "7" refuses it; overflow is
    // caught by the error code.
    if (error != std::errc() || at != end || std::to_string(number) != text) {
        return std::nullopt;
    }
    return From(number);
}

} // namespace s30

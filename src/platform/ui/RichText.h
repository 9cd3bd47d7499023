#pragma once
// Rich-text colour tags in widget texts: `<color=#RRGGBB>` and `<color=#RRGGBBAA>` open a colour,
// `</color>` closes the innermost one. Tags nest; an opening tag left unclosed colours the text to
// its end; a closing tag with nothing open, a colour that is not 6 or 8 hex digits, and any other
// tag are plain text. The parser takes any bytes and never fails.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace s30 {

struct TextRun {
    std::string text;
    glm::vec4 colour{1.0f};
};

// The text split into runs of one colour, in order, tags removed; adjacent runs of the same colour
// are merged and empty runs dropped. `baseColour` colours text outside tags.
std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColour);
// The text without its tags.
std::string StripRichText(std::string_view text);

} // namespace s30

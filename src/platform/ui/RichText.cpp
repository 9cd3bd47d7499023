/*
 * Splits text into coloured runs in one pass, with a stack of open colours whose top colours the
 * text being read. StripRichText reuses the same parser, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <optional>

namespace s30 {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// An opening tag at the start of `s`: its colour and its length.
std::optional<std::pair<glm::vec4, std::size_t>> OpeningTag(std::string_view s) {
    if (s.substr(0, kOpen.size()) != kOpen) {
        return std::nullopt;
    }
    // The first `>` ends the tag, so a missing one leaves the text plain.
    const std::size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view hex = s.substr(kOpen.size(), end - kOpen.size());
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    glm::vec4 colour{1.0f};
    // Each pair of digits fills one channel, so `80` gives 128 / 255, about 0.5. With six digits
    // the loop stops after blue and alpha stays 1.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        colour[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return std::make_pair(colour, end + 1);
}

void Append(std::vector<TextRun>& runs, std::string_view text, const glm::vec4& colour) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().colour == colour) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), colour});
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColour) {
    std::vector<TextRun> runs;
    std::vector<glm::vec4> stack;
    // Start of the text not yet put in a run. For `a<color=#FF0000>b</color>c` the runs are `a` in
    // the base colour, `b` in red and `c` in the base colour.
    std::size_t plainStart = 0;
    std::size_t i = 0;
    const auto currentColour = [&] { return stack.empty() ? baseColour : stack.back(); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (auto tag = OpeningTag(rest)) {
            // The pending text must be added before the push, or it would take the new colour.
            Append(runs, text.substr(plainStart, i - plainStart), currentColour());
            stack.push_back(tag->first);
            i += tag->second;
            plainStart = i;
        } else if (rest.substr(0, kClose.size()) == kClose && !stack.empty()) {
            Append(runs, text.substr(plainStart, i - plainStart), currentColour());
            stack.pop_back();
            i += kClose.size();
            plainStart = i;
        } else {
            // Not a tag: plainStart stays put, so the `<` remains in the pending text and scanning
            // resumes at the next character.
            ++i;
        }
    }
    // Adds what follows the last tag, in the innermost colour still open.
    Append(runs, text.substr(plainStart), currentColour());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text, glm::vec4(1.0f))) {
        plain += run.text;
    }
    return plain;
}

} // namespace s30

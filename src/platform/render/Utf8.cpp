/*
 * Turns UTF-8 bytes into code points in one pass: the lead byte fixes the sequence length, the
 * following bytes add six bits each, and the result is range-checked before it is kept.
 */
#include "platform/render/Utf8.h"

namespace s30 {

std::u32string DecodeUtf8(std::string_view utf8) {
    constexpr char32_t replacement = 0xFFFD;
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t codepoint = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, codepoint = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, codepoint = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, codepoint = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // Tested first so that a sequence cut off by the end is never read past it. Bytes E2 82 AC
        // build 0x2, 0x82, then 0x20AC.
        bool valid = i + static_cast<size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 yields 0, below 0x80, so each of its two bytes
        // becomes a replacement.
        valid = valid && codepoint >= minimum && codepoint <= 0x10FFFF &&
                (codepoint < 0xD800 || codepoint > 0xDFFF);
        if (valid) {
            out.push_back(codepoint);
            i += static_cast<size_t>(length);
        } else {
            out.push_back(replacement);
            ++i;
        }
    }
    return out;
}

} // namespace s30

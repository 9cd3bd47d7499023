#pragma once
// UTF-8 decoding for text layout. Malformed sequences (stray continuation bytes, overlong forms,
// surrogates, truncation) decode to U+FFFD one byte at a time, so any byte string lays out.
#include <string>
#include <string_view>

namespace s30 {

std::u32string DecodeUtf8(std::string_view utf8);

} // namespace s30

#pragma once
// Tab completion of a console line: the last word is completed as far as every candidate that
// starts with it agrees (letters compared without case, the candidate's spelling kept). One
// candidate completes the word and adds a space; several are listed for the player.
#include <string>
#include <string_view>
#include <vector>

namespace s30 {

struct Completion {
    std::string line;                 // the line with its last word completed
    std::vector<std::string> listing; // the candidates to show when more than one fits, sorted
};

Completion CompleteLine(std::string_view line, const std::vector<std::string>& candidates);

// The literal choices a usage line offers for the argument after `before` ("bot on|off" offers on
// and off after nothing); placeholders in capitals and optional words in brackets match any word.
std::vector<std::string> UsageChoices(std::string_view usage, const std::vector<std::string>& before);

// Whether `text` starts with `prefix`, letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

} // namespace s30

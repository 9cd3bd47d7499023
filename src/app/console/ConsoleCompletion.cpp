/*
 * Completes the last word of a console line in two stages. CompletionCandidates looks at the words
 * already finished and returns command names for the first word, or the command's own suggestions
 * for a later one, with the literals UsageChoices finds in the usage text as a fallback.
 * CompleteLine then keeps the candidates that start with the typed word and extends the line as
 * far as they agree. Both stages take a trailing space to mean a new, empty word, and that rule
 * must stay the same in both or the candidates would belong to a different word than the one
 * replaced. No state is kept between calls.
 */
#include "app/console/ConsoleCompletion.h"

#include <algorithm>
#include <cctype>

#include "app/console/Console.h"

namespace s30 {

namespace {

char Lower(char c) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // so it goes through unsigned char first.
    return char(std::tolower(static_cast<unsigned char>(c)));
}

bool IsPlaceholder(std::string_view word) {
    // One capital anywhere makes the whole word a placeholder: "NAME" and "[fast]" are, "on|off"
    // is not. The empty test comes first because front() needs a character.
    return word.empty() || word.front() == '[' || std::any_of(word.begin(), word.end(), [](char c) {
               return std::isupper(static_cast<unsigned char>(c));
           });
}

// Empty pieces are kept ("a||b" on "|" gives "a", "" and "b"), and empty text gives one empty
// piece, so the result always has an element. The separator must not be empty: find would match at
// `start` forever.
std::vector<std::string> SplitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + separator.size();
    }
}

bool Fits(std::string_view pattern, std::string_view word) {
    if (IsPlaceholder(pattern)) {
        return true;
    }
    // Compared exactly, unlike the prefix match on the word being typed: "on|off" accepts "on" but
    // not "ON".
    for (const std::string& choice : SplitOn(pattern, "|")) {
        if (choice == word) {
            return true;
        }
    }
    return false;
}

} // namespace

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> UsageChoices(std::string_view usage, const std::vector<std::string>& before) {
    std::vector<std::string> choices;
    // A bar with spaces parts whole forms, a bare bar parts the choices within one word. "bot
    // on|off | bot count N" is two forms; after "count" only the second fits, and its N is a
    // placeholder, so nothing is offered.
    for (const std::string& form : SplitOn(usage, " | ")) {
        const std::vector<std::string> words = SplitWords(form);
        // words[0] is the command's name; the argument asked about is words[before.size() + 1].
        if (words.size() < before.size() + 2) {
            // With one word before, a form needs three words to have an argument here. Skipping
            // shorter ones also keeps the indexing below in range.
            continue;
        }
        bool fits = true;
        for (std::size_t i = 0; i < before.size() && fits; ++i) {
            fits = Fits(words[i + 1], before[i]);
        }
        const std::string& next = words[before.size() + 1];
        if (fits && !IsPlaceholder(next)) {
            for (std::string& choice : SplitOn(next, "|")) {
                // Several forms may share a literal; it is offered once, in the order first met.
                if (std::find(choices.begin(), choices.end(), choice) == choices.end()) {
                    choices.push_back(std::move(choice));
                }
            }
        }
    }
    return choices;
}

Completion CompleteLine(std::string_view line, const std::vector<std::string>& candidates) {
    const std::size_t space = line.rfind(' ');
    const std::size_t wordStart = space == std::string_view::npos ? 0 : space + 1;
    const std::string_view word = line.substr(wordStart);
    std::vector<std::string> fitting;
    for (const std::string& candidate : candidates) {
        // An empty word is a prefix of everything, so after a space all candidates fit. Duplicates
        // are dropped because a repeated name would look like two matches and miss the
        // single-match branch with its added space.
        if (StartsWithNoCase(candidate, word) &&
            std::find(fitting.begin(), fitting.end(), candidate) == fitting.end()) {
            fitting.push_back(candidate);
        }
    }
    // Sorted before the common length is taken, since the first element supplies the spelling.
    std::sort(fitting.begin(), fitting.end());
    Completion result{std::string(line), {}};
    if (fitting.empty()) {
        return result;
    }
    if (fitting.size() == 1) {
        result.line = std::string(line.substr(0, wordStart)) + fitting.front() + " ";
        return result;
    }
    // As far as every fitting candidate agrees, in the first one's spelling.
    std::size_t common = fitting.front().size();
    // The agreed length only shrinks: for "gift", "give" and "gold" it goes from 4 to 2 to 1,
    // leaving "g".
    for (const std::string& other : fitting) {
        std::size_t i = 0;
        while (i < common && i < other.size() && Lower(other[i]) == Lower(fitting.front()[i])) {
            ++i;
        }
        common = i;
    }
    // When the candidates agree no further than the typed word, the line stays as typed, its
    // letter case included: "GI" with "gift" and "give" only produces the listing.
    if (common > word.size()) {
        result.line = std::string(line.substr(0, wordStart)) + fitting.front().substr(0, common);
    }
    // Moved last, because the lines above still read fitting.front().
    result.listing = std::move(fitting);
    return result;
}

std::vector<std::string> Console::CompletionCandidates(std::string_view line) const {
    std::vector<std::string> words = SplitWords(line);
    const bool newWord = line.empty() || line.back() == ' ';
    // An unfinished word is what is being completed, not an argument yet. "bot o" and "bot " both
    // leave just "bot", so both ask for the first argument.
    if (!newWord && !words.empty()) {
        words.pop_back();
    }
    if (words.empty()) {
        return CommandNames();
    }
    const auto it = commands.find(words.front());
    if (it == commands.end()) {
        return {};
    }
    const std::vector<std::string> before(words.begin() + 1, words.end());
    if (it->second.completer) {
        // An empty answer from the completer is not final; the usage text is tried next.
        std::vector<std::string> named = it->second.completer(before);
        if (!named.empty()) {
            return named;
        }
    }
    return UsageChoices(it->second.usage, before);
}

} // namespace s30

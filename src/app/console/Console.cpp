/*
 * Turns a line of text into a call of a registered handler and reports how it went. Execute passes
 * the line to Run, which splits it, finds the command by its first word and hands over the rest as
 * CommandArgs. Handlers read their arguments through the checked parsers and fail by throwing
 * ConsoleError, which Run turns into a reason for Execute to print. A failure also sets a flag
 * that is not cleared here, so one bad line marks the whole run. Commands must be registered
 * before a line that names them is run.
 */
#include "app/console/Console.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <spdlog/spdlog.h>

namespace s30 {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') {
            ++i;
        }
        // Trailing spaces bring the loop here with nothing read; the test keeps them from adding
        // an empty word, so "a  b " gives just "a" and "b".
        if (i > start) {
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

std::string CommandArgs::Tail(std::size_t skipWords) const {
    // Skip the command name and `skipWords` words, then one separating space.
    std::string_view rest = rawLine;
    // Runs skipWords + 1 times because the raw line still begins with the command name. A line
    // that ends within the skipped words has no tail and gives an empty string.
    for (std::size_t w = 0; w <= skipWords; ++w) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) {
            return {};
        }
        rest.remove_prefix(begin);
        const std::size_t end = rest.find(' ');
        if (end == std::string_view::npos) {
            return {};
        }
        rest.remove_prefix(end);
    }
    // Only one space counts as the separator and further ones belong to the text: for "echo  hi"
    // with two spaces, Tail(0) is " hi".
    if (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return std::string(rest);
}

int CommandArgs::Int(std::size_t i) const {
    if (i >= words.size()) {
        throw ConsoleError{"missing argument " + std::to_string(i + 1)};
    }
    int value = 0;
    const std::string& w = words[i];
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked
    // too: "12x" would otherwise pass as 12. A value too large for int sets ec and gets the same
    // message.
    if (ec != std::errc() || ptr != w.data() + w.size()) {
        throw ConsoleError{"'" + w + "' is not an integer"};
    }
    return value;
}

// The words "inf" and "nan" parse as numbers here and in Float, so a handler that needs a finite
// value has to test for it.
double CommandArgs::Double(std::size_t i) const {
    if (i >= words.size()) {
        throw ConsoleError{"missing argument " + std::to_string(i + 1)};
    }
    const std::string& w = words[i];
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || ptr != w.data() + w.size()) {
        throw ConsoleError{"'" + w + "' is not a number"};
    }
    return value;
}

float CommandArgs::Float(std::size_t i) const {
    if (i >= words.size()) {
        throw ConsoleError{"missing argument " + std::to_string(i + 1)};
    }
    const std::string& w = words[i];
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || ptr != w.data() + w.size()) {
        throw ConsoleError{"'" + w + "' is not a number"};
    }
    return value;
}

void CommandArgs::Expect(std::size_t minCount, std::size_t maxCount, std::string_view usage) const {
    if (words.size() < minCount || words.size() > maxCount) {
        throw ConsoleError{"usage: " + std::string(usage)};
    }
}

// The built-in handlers hold `this`, so they work only while this console stays alive at the same
// address.
Console::Console(std::ostream& outStream, std::ostream& errStream) : out(outStream), err(errStream) {
    Register("static", "static NAME", [this](const CommandArgs& a) {
        a.Expect(1, 1, "static NAME");
        auto it = statics.find(a[0]);
        if (it == statics.end()) {
            throw ConsoleError{"no static value named '" + a[0] + "'"};
        }
        Print(it->second());
    });
    Register("echo", "echo TEXT", [this](const CommandArgs& a) { Print(a.Tail(0)); });
}

void Console::Register(std::string name, std::string usage, Handler handler) {
    // Registering a name again replaces the whole entry, its completer included. The later
    // registration wins, so order matters where two modules offer the same command.
    commands[std::move(name)] = Entry{std::move(usage), std::move(handler), {}};
}

bool Console::Has(std::string_view name) const {
    return commands.find(name) != commands.end();
}

void Console::RegisterStatic(std::string name, std::function<std::string()> read) {
    statics[std::move(name)] = std::move(read);
}

void Console::Print(std::string_view line) {
    out << line << '\n';
    // Flushed at each line, so a program reading through a pipe gets the answer without waiting
    // for a buffer to fill.
    out.flush();
}

bool Console::Execute(std::string_view line) {
    std::string failure;
    if (Run(line, failure)) {
        return true;
    }
    err << "error: " << failure << '\n';
    err.flush();
    return false;
}

bool Console::Run(std::string_view line, std::string& failure) {
    // A line with a Windows ending keeps its '\r', which SplitWords would leave on the last word,
    // so that "lost\r" would not match "lost".
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t first = line.find_first_not_of(' ');
    // Leaving here on a blank line also guarantees at least one word for words.front() below.
    if (first == std::string_view::npos || line[first] == '#') {
        return true;
    }
    spdlog::debug("console: {}", line);
    std::vector<std::string> words = SplitWords(line);
    const std::string name = words.front();
    auto it = commands.find(name);
    if (it == commands.end()) {
        failure = name + ": unknown command";
        failed = true;
        return false;
    }
    CommandArgs args;
    args.words.assign(words.begin() + 1, words.end());
    args.rawLine = std::string(line);
    // Only ConsoleError counts as a failed command; other exceptions pass on to the caller. What a
    // handler did before throwing is not undone.
    try {
        it->second.handler(args);
    } catch (const ConsoleError& e) {
        failure = name + ": " + e.reason;
        failed = true;
        return false;
    }
    return true;
}

std::string Console::Usage(std::string_view name) const {
    const auto it = commands.find(name);
    return it == commands.end() ? std::string() : it->second.usage;
}

void Console::RegisterCompleter(std::string name, Completer completer) {
    // A completer for a name not yet registered is dropped silently, so Register has to come
    // first.
    if (auto it = commands.find(name); it != commands.end()) {
        it->second.completer = std::move(completer);
    }
}

std::vector<std::string> Console::CommandNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : commands) {
        names.push_back(name);
    }
    return names;
}

std::string FormatFloat(float v) {
    // Gives one spelling for NaN, whose sign to_chars may otherwise show.
    if (std::isnan(v)) {
        return "nan";
    }
    char buf[64];
    // Formatted as a float on purpose: 0.1f prints "0.1", while the same value widened to double
    // would print "0.10000000149011612".
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("?");
}

std::string FormatDouble(double v) {
    if (std::isnan(v)) {
        return "nan";
    }
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("?");
}

std::string FormatBool(bool v) {
    return v ? "1" : "0";
}

std::string FormatText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Keeps a text of several lines on a single output line, so a query still answers with one
        // line.
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace s30

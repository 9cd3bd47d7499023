#pragma once
// The command language shared by the developer console, `+command` arguments, `--exec` scripts and
// headless automation on standard input.
//
// One command a line; words split on spaces; lines starting with '#' and blank lines are skipped.
// The last argument of `echo` and of `pref set KEY string` is the rest of the line as written
// (commands that want this declare a raw tail). A query prints one line on standard output, a list
// query one line an entry; a failed command prints `error: <command>: <reason>` on standard error and
// the run goes on with a failed status.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace s30 {

// Thrown by a command handler to fail with a reason.
struct ConsoleError {
    std::string reason;
};

struct CommandArgs {
    std::vector<std::string> words; // the arguments after the command name
    std::string rawLine;            // the whole line as written
    // The rest of the line after the first `skipWords` argument words, as written (for texts with
    // spaces: `echo`, `pref set KEY string V`).
    std::string Tail(std::size_t skipWords) const;

    std::size_t size() const { return words.size(); }
    const std::string& operator[](std::size_t i) const { return words[i]; }
    // Argument i parsed as a number; a ConsoleError naming the argument when it is not one.
    int Int(std::size_t i) const;
    double Double(std::size_t i) const;
    float Float(std::size_t i) const;
    // Fails unless the argument count is within [minCount, maxCount].
    void Expect(std::size_t minCount, std::size_t maxCount, std::string_view usage) const;
};

class Console {
public:
    using Handler = std::function<void(const CommandArgs&)>;
    // The words the next argument may be, given the arguments before it (for Tab completion).
    using Completer = std::function<std::vector<std::string>(const std::vector<std::string>& before)>;

    Console(std::ostream& out, std::ostream& err);

    // Registers a command; `usage` is shown in errors about its arguments.
    void Register(std::string name, std::string usage, Handler handler);
    bool Has(std::string_view name) const;
    // The usage line of a command; empty when there is no such command.
    std::string Usage(std::string_view name) const;
    // Names an argument of `name` may take beyond what its usage line spells out (settings, files).
    void RegisterCompleter(std::string name, Completer completer);
    // The words the last word of `line` may become: command names for the first word, then each
    // command's completer, else the literal choices of its usage line (`on|off`).
    std::vector<std::string> CompletionCandidates(std::string_view line) const;

    // Registers a process-wide value for `static NAME`.
    void RegisterStatic(std::string name, std::function<std::string()> read);

    // Runs one line. Returns false when the command failed (the error has been printed).
    bool Execute(std::string_view line);
    // Runs one line without printing its error: false with `failure` set to "<command>: <reason>".
    bool Run(std::string_view line, std::string& failure);
    // Whether any command so far failed.
    bool anyFailed() const { return failed; }

    // Output of queries: one line, flushed.
    void Print(std::string_view line);

    // Names of every command and static value, for `docs/console.md` and `help`.
    std::vector<std::string> CommandNames() const;

private:
    struct Entry {
        std::string usage;
        Handler handler;
        Completer completer;
    };
    std::ostream& out;
    std::ostream& err;
    std::map<std::string, Entry, std::less<>> commands;
    std::map<std::string, std::function<std::string()>, std::less<>> statics;
    bool failed = false;
};

// Splits a line into words on spaces (runs of spaces count as one separator).
std::vector<std::string> SplitWords(std::string_view line);

// Output formats: integers in decimal; floats in the shortest form that reads back to the same value
// of the type that holds them; booleans 1/0; vectors "x y z"; texts as stored with a newline written
// as "\n".
std::string FormatFloat(float v);
std::string FormatDouble(double v);
std::string FormatBool(bool v);
std::string FormatText(std::string_view text);

} // namespace s30

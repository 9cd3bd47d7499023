// Console commands about the console itself and the player's settings: `help`, `exec` of scripts in
// the config folder, and `set`/`get` of the settings by their record key names.
#include <algorithm>
#include <filesystem>

#include "app/AppContext.h"
#include "app/ScriptFiles.h"
#include "app/console/Console.h"
#include "app/console/ConsoleCompletion.h"
#include "frontend/SettingsTable.h"
#include "platform/assets/ResourcePath.h"
#include "platform/engine/Engine.h"
#include "platform/os/DataDirectory.h"

namespace s30 {

namespace {

// An exec'd file may exec another, but not without end.
constexpr int kMaxExecDepth = 8;

// Turns the null that Find gives for an unmatched name into a console error listing the valid
// names, so `get` and `set` can use the returned reference without a check.
const Setting& FindSetting(const std::string& name) {
    const Setting* setting = SettingsTable::Find(name);
    if (!setting) {
        throw ConsoleError{"no setting named '" + name + "' (settings: " + SettingsTable::Names() + ")"};
    }
    return *setting;
}

std::vector<std::string> SettingNames() {
    std::vector<std::string> names;
    for (const Setting& setting : SettingsTable::All()) {
        names.emplace_back(setting.name);
    }
    return names;
}

// The scripts in the config folder (and its subfolders), as `exec` names them.
std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    const std::filesystem::path folder = ResolveConfigDirectory();
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing a filesystem
    // error: the walk ends and completion offers the names gathered until then.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            // Relative to the config folder and with forward slashes, the form in which Exec joins
            // a name back onto that folder.
            names.push_back(std::filesystem::relative(it->path(), folder, error).generic_string());
        }
    }
    return names;
}

// Runs the lines of one script in order. A failing line does not stop those after it; the failures
// are gathered and thrown as a single error at the end.
void Exec(AppContext& c, const std::string& name, int& depth) {
    if (const std::string problem = ResourcePath::Problem(name); !problem.empty()) {
        throw ConsoleError{"'" + ResourcePath::Printable(name) + "': " + problem +
                           " (scripts are named from the config folder " + ResolveConfigDirectory().string() +
                           ")"};
    }
    // The count is 0 for a script that no other script exec'd, so eight may be open at once and
    // the ninth is refused. A file that execs itself ends here.
    if (depth >= kMaxExecDepth) {
        throw ConsoleError{"'" + name + "': scripts nested more than " + std::to_string(kMaxExecDepth) +
                           " deep"};
    }
    std::string error;
    const auto lines = ReadScriptLines((ResolveConfigDirectory() / name).string(), error);
    if (!lines) {
        throw ConsoleError{error};
    }
    // The refusals above throw before the count is raised, and the gathered failures are thrown
    // after it is lowered again, so neither leaves it off by one.
    ++depth;
    std::string failures;
    // The quit request is tested before every line, so a `quit` inside a script also ends the
    // scripts that exec'd it.
    for (std::size_t i = 0; i < lines->size() && !c.engine.QuitRequested(); ++i) {
        std::string failure;
        if (!c.console.Run((*lines)[i], failure)) {
            // Only the second and later failures get the prefix here. Failures at indexes 1 and 4
            // of a.txt give `a.txt:2: ...` and, on a new line, `error: exec: a.txt:5: ...`.
            failures += (failures.empty() ? "" : "\nerror: exec: ") + name + ":" + std::to_string(i + 1) +
                        ": " + failure;
        }
    }
    --depth;
    if (!failures.empty()) {
        throw ConsoleError{failures};
    }
}

} // namespace

void RegisterConsoleCommands(AppContext& c) {
    Console& console = c.console;
    console.Register("help", "help [COMMAND]", [&console](const CommandArgs& a) {
        a.Expect(0, 1, "help [COMMAND]");
        if (a.size() == 1) {
            // An empty usage text stands for an unknown command, so a command registered with
            // empty usage would be reported as missing.
            const std::string usage = console.Usage(a[0]);
            if (usage.empty()) {
                throw ConsoleError{"no command named '" + a[0] + "'"};
            }
            console.Print(usage);
            return;
        }
        for (const std::string& name : console.CommandNames()) {
            console.Print(console.Usage(name));
        }
    });
    console.RegisterCompleter("help", [&console](const std::vector<std::string>& before) {
        return before.empty() ? console.CommandNames() : std::vector<std::string>{};
    });

    // The count lives in the handler itself: `mutable` lets it change, and Exec takes it by
    // reference, so a nested `exec` sees the scripts around it. This needs the console to call the
    // one stored handler and not a copy.
    console.Register("exec", "exec FILE", [&c, depth = 0](const CommandArgs& a) mutable {
        a.Expect(1, 1, "exec FILE");
        Exec(c, a[0], depth);
    });
    console.RegisterCompleter("exec", [](const std::vector<std::string>& before) {
        return before.empty() ? ScriptNames() : std::vector<std::string>{};
    });

    console.Register("get", "get NAME", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "get NAME");
        c.console.Print(FindSetting(a[0]).Read(c.prefs));
    });
    console.Register("set", "set NAME VALUE", [&c](const CommandArgs& a) {
        a.Expect(2, 2, "set NAME VALUE");
        const Setting& setting = FindSetting(a[0]);
        // An empty string from Write means the value was taken; other text is the reason for
        // refusal, completed here with the setting's name and range.
        if (const std::string refusal = setting.Write(c.prefs, a[1]); !refusal.empty()) {
            throw ConsoleError{refusal + " for " + std::string(setting.name) + " (" + setting.Range() + ")"};
        }
    });
    const auto settingsCompleter = [](const std::vector<std::string>& before) {
        if (before.empty()) {
            return SettingNames();
        }
        // The first word is the setting's name, and front() may be called only because the empty
        // case has returned above. An unknown name gives null, which leads to the empty list at
        // the end.
        const Setting* setting = SettingsTable::Find(before.front());
        if (before.size() == 1 && setting && setting->IsSwitch()) {
            return std::vector<std::string>{"On", "Off"};
        }
        if (before.size() == 1 && setting && setting->kind == Setting::Kind::FrameCap) {
            std::vector<std::string> caps;
            for (int cap : record::kFrameCaps) {
                caps.push_back(std::to_string(cap));
            }
            return caps;
        }
        return std::vector<std::string>{};
    };
    console.RegisterCompleter("get", settingsCompleter);
    console.RegisterCompleter("set", settingsCompleter);
}

} // namespace s30

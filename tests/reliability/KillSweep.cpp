// Kills the game at every file-changing system call of one game action and checks what the next
// start finds. The action runs headless from a console script on a prepared record; a first run
// under strace counts the calls (per system call, as strace counts them for its injections), then
// one run per kill point is killed with SIGKILL on entering that call. After each kill the record
// must pass its integrity check, open with no report of damage, and hold the action's entries
// either all as they were before or all as the action left them; all as it left them once the
// script's "acknowledged" line, printed after the action, was read.
//
// With --power-cut SHIM the runs are cut off as by a power cut instead: the preloaded shim counts
// the changes made in the data folder, and at the chosen one drops every change not yet synced
// and stops the game (PowerCutShim.cpp); the checks are the same.
//
// Usage: KillSweep STRIKE30 SCRIPT_DIR ACTION [--every K] [--expect-losses] [--power-cut SHIM]
//   SCRIPT_DIR holds ACTION.s30; --every K runs every K-th kill point only (a sample);
//   --expect-losses succeeds only if some acknowledged action was lost (against the store's
//   test-only deferred-commit mode, to show that the sweep can fail).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {
namespace fs = std::filesystem;
using s30::PrefValue;

// Every system call that changes a file or a folder: writes, syncs, size changes, names.
constexpr const char* kFileChanging =
    "write,pwrite64,writev,pwritev,pwritev2,fsync,fdatasync,sync_file_range,ftruncate,truncate,"
    "fallocate,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,"
    "symlinkat";

struct Expected {
    const char* key;
    const char* before; // as EntryText prints it
    const char* after;
};

struct Action {
    const char* name;
    // Entries saved before the action (with a safe point, so the last good copy holds them);
    // none: the data folder does not exist yet.
    std::vector<std::pair<const char*, PrefValue>> seed;
    bool damageRecord = false; // the record is damaged after seeding; its copy stays sound
    std::vector<Expected> entries;
    // What the next start may report: a restore from the copy that the kill interrupted is done again.
    const char* allowedReport = nullptr;
};

const std::vector<Action>& Actions() {
    using V = PrefValue;
    const std::pair<const char*, PrefValue> owned{"Weapon1", V{std::string("Unlocked")}};
    const std::pair<const char*, PrefValue> equipped{"WeaponId", V{int32_t{1}}};
    static const std::vector<Action> actions = {
        {"first-start",
         {},
         false,
         {{"Weapon1", "(none)", "string Unlocked"}, {"WeaponId", "(none)", "int 1"}}},
        {"purchase",
         {owned, equipped, {"Gold", V{int32_t{5500}}}},
         false,
         {{"Gold", "int 5500", "int 0"}, {"Weapon3", "(none)", "string Unlocked"}}},
        {"results",
         {owned,
          equipped,
          {"LevelId", V{int32_t{1}}},
          {"UnlockedLevels", V{int32_t{1}}},
          {"Gold", V{int32_t{10}}},
          {"Cash", V{int32_t{20}}},
          {"RateUs", V{int32_t{1}}}},
         false,
         {{"Stars1", "(none)", "int 3"},
          {"Gold", "int 10", "int 140"},
          {"Cash", "int 20", "int 1320"},
          {"UnlockedLevels", "int 1", "int 2"}}},
        {"rewarded", {owned, equipped, {"Cash", V{int32_t{20}}}}, false, {{"Cash", "int 20", "int 520"}}},
        {"settings", {owned, equipped}, false, {{"Music", "(none)", "string Off"}}},
        {"restore",
         {owned, equipped, {"Gold", V{int32_t{777}}}, {"Weapon2", V{std::string("Unlocked")}}},
         true,
         {{"Gold", "int 777", "int 777"}, {"Weapon2", "string Unlocked", "string Unlocked"}},
         "restored the last good copy"},
    };
    return actions;
}

void Seed(const Action& action, const fs::path& data) {
    fs::remove_all(data);
    if (action.seed.empty()) {
        return;
    }
    {
        s30::SqlitePreferenceStore store(data, {[](const std::string&) {}});
        for (const auto& [key, value] : action.seed) {
            s30::test::WriteEntry(store, key, value);
        }
        store.SafePoint();
    }
    if (action.damageRecord) {
        std::fstream record(data / "record.db", std::ios::in | std::ios::out | std::ios::binary);
        record.write(std::string(100, '\x5a').data(), 100);
    }
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    if (fs::exists(from)) {
        fs::copy(from, to, fs::copy_options::recursive);
    }
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a command with standard input empty, standard output and error into files and `environment`
// (NAME=VALUE) added; the wait status.
int Run(const std::vector<std::string>& command, const fs::path& out, const fs::path& err,
        const std::vector<std::string>& environment = {}) {
    const pid_t child = fork();
    if (child == 0) {
        for (const std::string& assignment : environment) {
            putenv(const_cast<char*>(assignment.c_str()));
        }
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The script's game options from its "#! args:" line.
std::vector<std::string> ScriptArgs(const fs::path& script) {
    std::ifstream in(script);
    std::string line;
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        if (line.starts_with("#! args:")) {
            std::istringstream split(line.substr(8));
            for (std::string word; split >> word;) {
                words.push_back(word);
            }
            break;
        }
    }
    return words;
}

// For each system call in a trace (written with -y, which names the file behind each descriptor),
// the call numbers that change a file; strace numbers calls per thread, so these are the numbers
// any thread gave them. Calls on pipes and sockets (a sanitizer's memory probes) only take numbers.
std::map<std::string, std::set<int>> FileCalls(const fs::path& trace) {
    std::map<std::pair<std::string, std::string>, int> perThread;
    std::map<std::string, std::set<int>> calls;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string pid;
        std::string call;
        words >> pid >> call;
        const std::size_t paren = call.find('(');
        if (call.starts_with("<...") || call.starts_with("+++") || call.starts_with("---") ||
            paren == std::string::npos) {
            continue;
        }
        const std::string name = call.substr(0, paren);
        const int number = ++perThread[{pid, name}];
        const std::size_t target = line.find('(');
        const std::string firstArgument = line.substr(target + 1, 40);
        if (firstArgument.find("<pipe:") == std::string::npos &&
            firstArgument.find("<socket:") == std::string::npos) {
            calls[name].insert(number);
        }
    }
    return calls;
}

struct Outcome {
    bool killed = false;
    bool acknowledged = false;
    std::string fault; // empty when the record passed every check
};

std::string IntegrityFault(const fs::path& data) {
    const std::string integrity =
        (fs::exists(data / "record.db") ? s30::test::IntegrityCheck(data / "record.db", false) : "ok");
    return integrity == "ok" ? std::string() : "integrity check: " + integrity;
}

Outcome Check(const Action& action, const fs::path& data, int status, const std::string& output) {
    Outcome outcome;
    outcome.killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                     (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
    outcome.acknowledged = output.find("acknowledged\n") != std::string::npos;
    if (!outcome.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        outcome.fault = "the run failed with wait status " + std::to_string(status);
        return outcome;
    }
    // The file as the kill left it, unless it was damaged on purpose and may not be restored yet.
    if (!action.damageRecord) {
        outcome.fault = IntegrityFault(data);
        if (!outcome.fault.empty()) {
            return outcome;
        }
    }
    std::vector<std::string> reports;
    s30::SqlitePreferenceStoreOptions options;
    options.report = [&reports](const std::string& line) { reports.push_back(line); };
    auto store = std::make_unique<s30::SqlitePreferenceStore>(data, options);
    for (const std::string& report : reports) {
        if (!action.allowedReport || report.find(action.allowedReport) == std::string::npos) {
            outcome.fault = "the next start reports: " + report;
            return outcome;
        }
    }
    bool allBefore = true;
    bool allAfter = true;
    std::string found;
    for (const Expected& entry : action.entries) {
        const std::string text = s30::test::EntryText(store->Peek(entry.key));
        found += std::string(found.empty() ? "" : ", ") + entry.key + " " + text;
        allBefore = allBefore && text == entry.before;
        allAfter = allAfter && text == entry.after;
    }
    store.reset();
    if (action.damageRecord) {
        outcome.fault = IntegrityFault(data);
    }
    if (!outcome.fault.empty()) {
        return outcome;
    }
    if (outcome.acknowledged && !allAfter) {
        outcome.fault = "acknowledged, but the record holds " + found;
    } else if (!allBefore && !allAfter) {
        outcome.fault = "half-applied: " + found;
    }
    return outcome;
}

// One interrupted run: what it is called in reports, the command and what it adds to the environment.
struct CutPoint {
    std::string label;
    std::vector<std::string> command;
    std::vector<std::string> environment;
};

// Kill points: one per call of each file-changing system call the counting run made.
std::vector<CutPoint> KillPoints(const std::vector<std::string>& game, const fs::path& trace,
                                 const std::vector<std::string>& environment, std::string& summary) {
    std::vector<CutPoint> points;
    for (const auto& [call, numbers] : FileCalls(trace)) {
        summary += (summary.empty() ? "" : ", ") + call + " " + std::to_string(numbers.size());
        for (const int n : numbers) {
            CutPoint point{"killed at " + call + " call " + std::to_string(n),
                           {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                            "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(n)},
                           environment};
            point.command.insert(point.command.end(), game.begin(), game.end());
            points.push_back(std::move(point));
        }
    }
    return points;
}

// Power cuts: one at each change the counting run made in the data folder.
std::vector<CutPoint> PowerCutPoints(const std::vector<std::string>& game,
                                     const std::vector<std::string>& shim, long changes) {
    std::vector<CutPoint> points;
    for (long n = 1; n <= changes; ++n) {
        std::vector<std::string> environment = shim;
        environment.push_back("S30_POWER_CUT_AT=" + std::to_string(n));
        points.push_back({"power cut at change " + std::to_string(n), game, environment});
    }
    return points;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: KillSweep STRIKE30 SCRIPT_DIR ACTION [--every K] [--expect-losses] "
                             "[--power-cut SHIM]\n");
        return 2;
    }
    const std::string exe = argv[1];
    const fs::path script = fs::path(argv[2]) / (std::string(argv[3]) + ".s30");
    int every = 1;
    bool expectLosses = false;
    std::string powerCutShim;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) {
            every = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--expect-losses") == 0) {
            expectLosses = true;
        } else if (std::strcmp(argv[i], "--power-cut") == 0 && i + 1 < argc) {
            powerCutShim = fs::absolute(argv[++i]).string();
        }
    }
    const Action* action = nullptr;
    for (const Action& candidate : Actions()) {
        if (candidate.name == std::string_view(argv[3])) {
            action = &candidate;
        }
    }
    if (!action || !fs::exists(script)) {
        std::fprintf(stderr, "KillSweep: no action %s (or no %s)\n", argv[3], script.c_str());
        return 2;
    }
    const bool powerCuts = !powerCutShim.empty();
    if (!powerCuts && Run({"strace", "-V"}, "/dev/null", "/dev/null") != 0) {
        std::fprintf(stderr, "KillSweep: strace is not installed (scripts/install-deps.sh installs it)\n");
        return 77;
    }
    const fs::path work = fs::canonical(fs::temp_directory_path()) / ("s30-kill-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path seeded = work / "seeded";
    const fs::path data = work / "data";
    const fs::path out = work / "stdout";
    const fs::path err = work / "stderr";
    Seed(*action, seeded);
    std::vector<std::string> game = {exe, "--headless", "--data", data.string()};
    for (const std::string& word : ScriptArgs(script)) {
        game.push_back(word);
    }
    game.push_back("--exec");
    game.push_back(script.string());
    // In a sanitizer build the leak check cannot run under ptrace, and the preloaded shim comes before
    // the sanitizers' runtime; their other options stay as given.
    const char* given = std::getenv("ASAN_OPTIONS");
    const std::string sanitizerOptions = std::string("ASAN_OPTIONS=") +
                                         (given && *given ? given + std::string(":") : "") +
                                         "verify_asan_link_order=0:detect_leaks=0";
    const std::vector<std::string> shim = {"LD_PRELOAD=" + powerCutShim, "S30_POWER_CUT_DIR=" + data.string(),
                                           sanitizerOptions};

    // The counting run, which must complete the action and leave the record as it says.
    CopyFolder(seeded, data);
    std::vector<std::string> counting = game;
    std::vector<std::string> countingEnvironment = shim;
    countingEnvironment.push_back("S30_POWER_CUT_COUNT=" + (work / "count").string());
    if (!powerCuts) {
        counting = {"strace", "-f",
                    "-qq",    "-y",
                    "-o",     (work / "trace").string(),
                    "-e",     std::string("trace=") + kFileChanging};
        counting.insert(counting.end(), game.begin(), game.end());
        countingEnvironment = {sanitizerOptions};
    }
    const int countStatus = Run(counting, out, err, countingEnvironment);
    const Outcome full = Check(*action, data, countStatus, ReadAll(out));
    if (!full.fault.empty() || !full.acknowledged || full.killed) {
        std::fprintf(stderr, "%s: the uninterrupted run failed: %s\n%s", action->name,
                     full.fault.empty() ? "no acknowledgement" : full.fault.c_str(), ReadAll(err).c_str());
        fs::remove_all(work);
        return 1;
    }
    std::string summary;
    std::vector<CutPoint> points;
    if (powerCuts) {
        const long changes = std::atol(ReadAll(work / "count").c_str());
        summary = std::to_string(changes) + " changes in the data folder";
        points = PowerCutPoints(game, shim, changes);
    } else {
        points = KillPoints(game, work / "trace", {sanitizerOptions}, summary);
    }

    int run = 0;
    int cut = 0;
    int afterAcknowledgement = 0;
    int faults = 0;
    int losses = 0;
    for (std::size_t i = 0; i < points.size(); i += std::size_t(every)) {
        const CutPoint& point = points[i];
        CopyFolder(seeded, data);
        const int status = Run(point.command, out, err, point.environment);
        const Outcome outcome = Check(*action, data, status, ReadAll(out));
        ++run;
        cut += outcome.killed ? 1 : 0;
        afterAcknowledgement += outcome.killed && outcome.acknowledged ? 1 : 0;
        if (!outcome.fault.empty()) {
            const bool lost = outcome.fault.starts_with("acknowledged");
            losses += lost ? 1 : 0;
            ++faults;
            if (!expectLosses) {
                std::fprintf(stderr, "%s: %s: %s\n", action->name, point.label.c_str(),
                             outcome.fault.c_str());
            }
        }
    }
    fs::remove_all(work);

    std::printf("%s %s: %zu %s (%s); %d run (every %d), %d cut short, %d of them after the "
                "acknowledgement; %d faults (%d acknowledged actions lost)\n",
                powerCuts ? "power-cut-sweep" : "kill-sweep", action->name, points.size(),
                powerCuts ? "cut points" : "kill points", summary.c_str(), run, every, cut,
                afterAcknowledgement, faults, losses);
    if (expectLosses) {
        return losses > 0 ? 0 : 1;
    }
    return faults == 0 ? 0 : 1;
}

// Crash safety of the player record: starts the game headless on one record, writes keys through
// the console as fast as it answers, kills it with SIGKILL at a random moment, then checks the
// record. A write counts as committed once the `pref get` echo after it has been read back; after
// every kill the database must pass its integrity check, open without any report of damage, and
// hold the last committed value of each key or a later one (every key only ever grows).
//
// Usage: CrashSafety STRIKE30 ROUNDS [SEED] [--expect-losses]
// With --expect-losses the run succeeds only if some committed write was lost: it checks that the
// test can fail, against the store's test-only deferred-commit mode.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Key {
    const char* name;
    const char* type;
};
const Key keys[] = {
    {"Gold", "int"}, {"Cash", "int"}, {"Stars7", "int"}, {"Sensitivity", "float"}, {"Music", "string"}};

// The value written the n-th time: grows with n and reads back exactly for every type.
std::string ValueText(const Key& key, long n) {
    if (std::strcmp(key.type, "float") == 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", double(n) / 1024.0);
        return buffer;
    }
    if (std::strcmp(key.type, "string") == 0) {
        return "n " + std::to_string(n);
    }
    return std::to_string(n);
}

// The counter n that a stored value stands for; -1 when absent or not one of ours.
long StoredCounter(const s30::SqlitePreferenceStore& store, const Key& key) {
    if (std::strcmp(key.type, "float") == 0) {
        return long(store.GetFloat(key.name, -1.0f) * 1024.0f);
    }
    if (std::strcmp(key.type, "string") == 0) {
        const std::string text = store.GetString(key.name, "");
        return text.starts_with("n ") ? std::atol(text.c_str() + 2) : -1;
    }
    return store.GetInt(key.name, -1);
}

// Floats are echoed in their shortest form, so they are compared as floats.
bool EchoMatches(const Key& key, const std::string& line, const std::string& value) {
    const std::string prefix = std::string(key.type) + " ";
    if (!line.starts_with(prefix)) {
        return false;
    }
    if (std::strcmp(key.type, "float") == 0) {
        return std::strtof(line.c_str() + prefix.size(), nullptr) == std::strtof(value.c_str(), nullptr);
    }
    return line.substr(prefix.size()) == value;
}

struct Child {
    pid_t pid = -1;
    int in = -1;  // the game's standard input
    int out = -1; // the game's standard output
};

Child Start(const std::string& exe, const fs::path& data) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    Child child;
    child.pid = fork();
    if (child.pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 2);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], devNull}) {
            close(fd);
        }
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(exe.c_str(), exe.c_str(), "--headless", "--data", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    child.in = toChild[1];
    child.out = fromChild[0];
    return child;
}

// Reads one line from fd before the deadline; false when the deadline passed or the pipe closed.
bool ReadLine(int fd, std::string& buffer, std::string& line, Clock::time_point deadline) {
    for (;;) {
        if (std::size_t end = buffer.find('\n'); end != std::string::npos) {
            line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(left)) <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            return false;
        }
        buffer.append(chunk, std::size_t(n));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: CrashSafety STRIKE30 ROUNDS [SEED] [--expect-losses]\n");
        return 2;
    }
    const std::string exe = argv[1];
    const int rounds = std::atoi(argv[2]);
    unsigned seed = std::random_device{}();
    bool expectLosses = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--expect-losses") == 0) {
            expectLosses = true;
        } else {
            seed = unsigned(std::strtoul(argv[i], nullptr, 10));
        }
    }
    signal(SIGPIPE, SIG_IGN);
    std::mt19937 random(seed);
    const fs::path data = fs::temp_directory_path() / ("s30-crash-" + std::to_string(getpid()));
    fs::remove_all(data);

    std::map<std::string, long> committed; // key -> last counter whose echo was read back
    long counter = 0;
    long acknowledged = 0;
    int lostRounds = 0;
    int damagedRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        Child child = Start(exe, data);
        std::string buffer;
        // One round in eight is killed somewhere in start-up; the others once the game answers, so a
        // slow start (a sanitizer build, a loaded machine) still leaves time for acknowledged writes.
        const bool duringStartUp = random() % 8 == 0;
        if (!duringStartUp) {
            const std::string ready = "echo ready\n";
            std::string line;
            if (write(child.in, ready.data(), ready.size()) != ssize_t(ready.size()) ||
                !ReadLine(child.out, buffer, line, Clock::now() + std::chrono::seconds(60)) ||
                line != "ready") {
                std::fprintf(stderr, "round %d: the game did not start\n", round);
                kill(child.pid, SIGKILL);
                waitpid(child.pid, nullptr, 0);
                fs::remove_all(data);
                return 1;
            }
        }
        const auto killAt = Clock::now() + std::chrono::microseconds(random() % 400000);
        while (Clock::now() < killAt) {
            const Key& key = keys[random() % std::size(keys)];
            const long n = ++counter;
            const std::string value = ValueText(key, n);
            const std::string commands = std::string("pref set ") + key.name + " " + key.type + " " + value +
                                         "\npref get " + key.name + "\n";
            if (write(child.in, commands.data(), commands.size()) != ssize_t(commands.size())) {
                break;
            }
            std::string line;
            if (!ReadLine(child.out, buffer, line, killAt)) {
                break;
            }
            if (!EchoMatches(key, line, value)) {
                std::fprintf(stderr, "round %d: unexpected answer '%s' to %s", round, line.c_str(),
                             commands.c_str());
                kill(child.pid, SIGKILL);
                waitpid(child.pid, nullptr, 0);
                fs::remove_all(data);
                return 1;
            }
            committed[key.name] = n;
            ++acknowledged;
        }
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
        close(child.in);
        close(child.out);

        const std::string integrity =
            (fs::exists(data / "record.db") ? s30::test::IntegrityCheck(data / "record.db", false) : "ok");
        std::vector<std::string> reports;
        s30::SqlitePreferenceStoreOptions options;
        options.report = [&reports](const std::string& line) { reports.push_back(line); };
        s30::SqlitePreferenceStore store(data, options);
        if (integrity != "ok" || !reports.empty()) {
            ++damagedRounds;
            std::fprintf(stderr, "round %d: integrity '%s'%s%s\n", round, integrity.c_str(),
                         reports.empty() ? "" : "; store: ", reports.empty() ? "" : reports.front().c_str());
        }
        bool lost = false;
        for (const Key& key : keys) {
            auto it = committed.find(key.name);
            if (it == committed.end()) {
                continue;
            }
            const long stored = StoredCounter(store, key);
            if (stored < it->second) {
                lost = true;
                if (!expectLosses) {
                    std::fprintf(stderr, "round %d: %s holds %ld, but %ld was committed\n", round, key.name,
                                 stored, it->second);
                }
            }
            // The next round starts from what survived, so later checks stay exact.
            it->second = stored;
        }
        lostRounds += lost ? 1 : 0;
    }
    fs::remove_all(data);

    std::printf(
        "crash-safety: %d rounds (seed %u), %ld committed writes, %d rounds with losses, %d with damage\n",
        rounds, seed, acknowledged, lostRounds, damagedRounds);
    if (expectLosses) {
        return lostRounds > 0 && acknowledged > 0 ? 0 : 1;
    }
    return lostRounds == 0 && damagedRounds == 0 ? 0 : 1;
}

// Times the record store as the game uses it: single committed writes (each its own transaction)
// and safe points (checkpoint plus refresh of the verified copy). Prints median, 99th percentile
// and maximum in microseconds.
//   RecordWriteBench [DIR]   (a fresh temporary directory by default)
#include "platform/prefs/SqlitePreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Fractional microseconds, so calls shorter than one microsecond do not round down to zero.
double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Takes the samples by value, so sorting leaves the caller's vector in its original order. There
// must be at least one sample, since the last element is read as the maximum.
void Print(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // The index is q times the count, rounded down and capped at the last element. With 10,000
    // samples the median is element 5000; with a single sample all three figures are that sample.
    auto at = [&samples](double q) {
        return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))];
    };
    std::printf("%-34s n=%-6zu median %9.1f us   p99 %9.1f us   max %9.1f us\n", what, samples.size(),
                at(0.5), at(0.99), samples.back());
}

// Runs f exactly once. Whatever f creates locally is also destroyed inside the timed span.
template <typename F> double Time(F&& f) {
    auto start = Clock::now();
    f();
    return Micros(Clock::now() - start);
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir;
    if (argc > 1) {
        dir = argv[1];
    } else {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, and pattern holds
        // the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "s30-record-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        dir = pattern;
    }
    std::printf("record in %s\n", dir.c_str());
    {
        // The enclosing block closes this store before the same folder is reopened and timed
        // below.
        s30::SqlitePreferenceStore store(dir);
        // A record the size of a played-through game: 30 star entries, balances, weapons, settings.
        for (int n = 1; n <= 30; ++n) {
            store.SetInt("Stars" + std::to_string(n), 3);
        }
        for (int n = 1; n <= 6; ++n) {
            store.SetString("Weapon" + std::to_string(n), "Unlocked");
        }
        store.SetFloat("Sensitivity", 0.5f);
        // Settles the set-up writes, so the first timed safe point has only the timed writes to
        // deal with.
        store.SafePoint();

        const char* keys[] = {"Gold", "Cash", "LevelId", "UnlockedLevels", "Stars7"};
        std::vector<double> writes;
        writes.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            // Five keys take turns, so the record stops growing after the first round, and each
            // write changes the value its key got five writes earlier.
            writes.push_back(Time([&] { store.SetInt(keys[i % 5], i); }));
        }
        Print("committed write (10,000 in a row)", writes);
        Print("safe point after 10,000 writes", {Time([&] { store.SafePoint(); })});

        std::vector<double> safePoints;
        std::vector<double> checkpoints;
        for (int round = 0; round < 200; ++round) {
            for (int i = 0; i < 20; ++i) {
                // These writes are left out of the timing; only the safe point after them is
                // measured.
                store.SetInt(keys[i % 5], round * 20 + i);
            }
            safePoints.push_back(Time([&] { store.SafePoint(); }));
        }
        Print("safe point after 20 writes", safePoints);
        std::vector<double> unchanged;
        // The loop above ended on a safe point and nothing is written here, so even the first
        // sample finds no change.
        for (int round = 0; round < 200; ++round) {
            unchanged.push_back(Time([&] { store.SafePoint(); }));
        }
        Print("safe point with no change", unchanged);
        // The timings do not show whether a write succeeded, so the store's failure count decides
        // the exit code at the end.
        if (store.WriteFailures() != 0) {
            std::fprintf(stderr, "%llu writes failed: %s\n",
                         static_cast<unsigned long long>(store.WriteFailures()), store.LastError().c_str());
            return 1;
        }
    }
    std::vector<double> opens;
    for (int round = 0; round < 20; ++round) {
        // The store is a local of the lambda, so each sample covers both its constructor and its
        // destructor.
        opens.push_back(Time([&] { s30::SqlitePreferenceStore reopened(dir); }));
    }
    Print("open with check, then close", opens);
    // Only a folder this program made is removed; one named on the command line keeps its record.
    if (argc <= 1) {
        std::filesystem::remove_all(dir);
    }
    return 0;
}

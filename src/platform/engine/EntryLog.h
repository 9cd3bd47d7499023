#pragma once
// A log of what a kit did, in order, read by tests and the console. It keeps every entry unless told
// to keep only the latest few: a run whose console reads a script keeps its logs whole, as the
// console promises, while plain play keeps a bounded ring so memory does not grow with play time.
#include <cstddef>
#include <utility>
#include <vector>

namespace s30 {

template <class Entry> class EntryLog {
public:
    void Add(Entry entry) {
        if (limit != 0 && entries.size() >= limit) {
            entries.erase(entries.begin(), entries.begin() + std::ptrdiff_t(entries.size() - limit + 1));
        }
        entries.push_back(std::move(entry));
    }
    const std::vector<Entry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }
    // 0 keeps everything (the default); otherwise only the latest `count` entries are kept.
    void KeepLatest(std::size_t count) {
        limit = count;
        if (limit != 0 && entries.size() > limit) {
            entries.erase(entries.begin(), entries.begin() + std::ptrdiff_t(entries.size() - limit));
        }
    }

private:
    std::vector<Entry> entries;
    std::size_t limit = 0;
};

} // namespace s30

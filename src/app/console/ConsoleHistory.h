#pragma once
// The developer console's history: the lines the player ran, newest last, walked with Up and Down,
// and kept between runs in a file of the state folder (one line a line, the newest kMaxLines).
// A line equal to the one before it, or blank, is not added again.
#include <filesystem>
#include <string>
#include <vector>

namespace s30 {

class ConsoleHistory {
public:
    static constexpr std::size_t kMaxLines = 500;

    // Reads `file` if it exists; an empty path keeps the history in memory only.
    explicit ConsoleHistory(std::filesystem::path file = {});

    // A line the player ran: remembered, appended to the file, and the walk starts again at the end.
    void Add(const std::string& line);
    // Up: the line before the one shown (the newest first), given what is being typed now, which
    // comes back when Down walks past the newest.
    std::string Older(const std::string& typing);
    std::string Newer();

    const std::vector<std::string>& lines() const { return entries; }

private:
    void Rewrite() const;
    std::filesystem::path file;
    std::vector<std::string> entries;
    std::size_t position = 0; // entries.size() when not walking
    std::string draft;
};

} // namespace s30

/*
 * Holds the console's past lines in memory and mirrors them to a file when a path was given. The
 * constructor loads the file, Add extends both copies, and Older and Newer move `position` through
 * the entries. A position equal to entries.size() stands for the unsent draft; it must never
 * exceed that, so code that changes the entries has to set it again.
 */
#include "app/console/ConsoleHistory.h"

#include <fstream>
#include <system_error>

namespace s30 {

ConsoleHistory::ConsoleHistory(std::filesystem::path f) : file(std::move(f)) {
    if (!file.empty()) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && (entries.empty() || entries.back() != line)) {
                entries.push_back(line);
            }
        }
        if (entries.size() > kMaxLines) {
            // Keeps the newest lines: with 620 loaded, the first 120 go. The file is then
            // rewritten to match.
            entries.erase(entries.begin(), entries.end() - std::ptrdiff_t(kMaxLines));
            Rewrite();
        }
    }
    position = entries.size();
}

void ConsoleHistory::Add(const std::string& line) {
    position = entries.size();
    draft.clear();
    // A line holding a line break would be read back as two entries, so it is not kept. The walk
    // has already been reset above, so a refused line ends it too.
    if (line.find_first_not_of(' ') == std::string::npos || line.find('\n') != std::string::npos ||
        (!entries.empty() && entries.back() == line)) {
        return;
    }
    entries.push_back(line);
    // Appending cannot drop the file's first line, so once the limit is passed the whole file is
    // written again; below it one appended line is enough.
    if (entries.size() > kMaxLines) {
        entries.erase(entries.begin());
        Rewrite();
    } else if (!file.empty()) {
        std::error_code error;
        // The error code overload keeps a failure from throwing; the line then still stays in
        // memory.
        std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream(file, std::ios::app) << line << '\n';
    }
    position = entries.size();
}

std::string ConsoleHistory::Older(const std::string& typing) {
    if (entries.empty()) {
        return typing;
    }
    // The draft is saved only on the first step back. Later steps would overwrite it with what is
    // passed in during the walk.
    if (position == entries.size()) {
        draft = typing;
    }
    // At the oldest line the position stays at 0, so further presses return that line again.
    if (position > 0) {
        --position;
    }
    return entries[position];
}

std::string ConsoleHistory::Newer() {
    if (position >= entries.size()) {
        return draft;
    }
    ++position;
    return position == entries.size() ? draft : entries[position];
}

void ConsoleHistory::Rewrite() const {
    if (file.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : entries) {
        out << line << '\n';
    }
}

} // namespace s30

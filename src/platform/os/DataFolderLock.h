#pragma once
// One running copy of the game per data folder: an advisory lock on <folder>/record.lock, held for
// as long as this object lives and released by the system when the process dies, however it dies.
#include <filesystem>
#include <string>

namespace s30 {

class DataFolderLock {
public:
    enum class State {
        Held,        // this process owns the folder
        TakenByPeer, // another running process holds it
        Unlockable,  // the lock file cannot be made (a read-only folder, ...); `Problem()` says why
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State Status() const { return state; }
    const std::string& Problem() const { return problem; }

private:
    int fd = -1;
    State state = State::Unlockable;
    std::string problem;
};

} // namespace s30

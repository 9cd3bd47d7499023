#pragma once
// What the player must be told about the record, beyond the log lines: problems posted by the store
// as they happen, each kind at most once a run, waiting in order until a screen has shown them.
#include <cstddef>
#include <optional>
#include <vector>

namespace s30 {

enum class RecordProblem {
    DiskFull,      // a write failed for want of space; progress is kept for this run only
    NotSaved,      // the record cannot be written (read-only, cannot be opened or made)
    Restored,      // the record was damaged and the last good copy took its place
    StartedAfresh, // the record and its copy were both unusable (or there was no copy)
    CopyShown,     // the record cannot be opened; the last good copy is shown, read-only
};

class RecordNotices {
public:
    // Queues `problem` unless it was posted before in this run.
    void Post(RecordProblem problem);
    // The oldest problem not yet dismissed.
    std::optional<RecordProblem> Next() const;
    // The player has read the oldest one.
    void Dismiss();

private:
    std::vector<RecordProblem> posted;
    std::size_t dismissed = 0;
};

} // namespace s30

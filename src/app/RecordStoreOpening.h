#pragma once
// Opening the player record for a run: the SQLite store in the data directory. The store keeps
// working in memory when its files cannot be written (it reports that itself); when it cannot be
// set up at all, the run still goes on with a record kept in memory, after one message saying so.
#include <memory>
#include <ostream>
#include <string>

namespace s30 {

class PreferenceStore;
class RecordNotices;

// `dataDirectory` as given by --data (empty: the default place). Problems the player must be told
// of go to `notices` as well as to `messages`.
std::unique_ptr<PreferenceStore> OpenRecordStore(const std::string& dataDirectory, std::ostream& messages,
                                                 RecordNotices& notices);

} // namespace s30

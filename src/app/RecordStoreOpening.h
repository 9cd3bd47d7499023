#pragma once
// Opening the player record for a run: the SQLite store in the data directory. The store keeps
// working in memory when its files cannot be written (it reports that itself); when it cannot be
// set up at all, the run still goes on with a record kept in memory, after one message saying so.
#include <memory>
#include <ostream>
#include <string>

namespace s30 {

class PreferenceStore;

// `dataDirectory` as given by --data (empty: the default place).
std::unique_ptr<PreferenceStore> OpenRecordStore(const std::string& dataDirectory, std::ostream& messages);

} // namespace s30

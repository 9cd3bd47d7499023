/*
 * Tries the SQLite store first and, when building it throws, hands back a store in memory behind
 * the same interface. The two callbacks in the options split later trouble between the message
 * stream and the player's notices.
 */
#include "app/RecordStoreOpening.h"

#include <exception>

#include "platform/os/DataDirectory.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/RecordNotices.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace s30 {

std::unique_ptr<PreferenceStore> OpenRecordStore(const std::string& dataDirectory, std::ostream& messages,
                                                 RecordNotices& notices) {
    std::string reason;
    try {
        SqlitePreferenceStoreOptions options;
        // Both callbacks hold references and go into the store with its options, so `messages` and
        // `notices` must outlive the store returned here.
        options.report = [&messages](const std::string& line) {
            messages << "strike30: record: " << line << "\n";
        };
        options.notice = [&notices](RecordProblem problem) { notices.Post(problem); };
        return std::make_unique<SqlitePreferenceStore>(ResolveDataDirectory(dataDirectory),
                                                       std::move(options));
    } catch (const std::exception& e) {
        // Copied because the exception ends with this handler, while the text is printed after it.
        reason = e.what();
    }
    messages << "strike30: record: cannot open the player record (" << reason
             << "); progress is kept in memory for this run only\n";
    notices.Post(RecordProblem::NotSaved);
    return std::make_unique<MemoryPreferenceStore>();
}

} // namespace s30

#pragma once
// Checks on a record left behind by a killed or cut-off run, shared by the crash tests.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace s30::test {

// `PRAGMA integrity_check` on the file as found ("ok" when sound, and when there is no file yet).
std::string IntegrityCheck(const std::filesystem::path& database);

// An entry as the console's `pref get` prints it: "int 5", "float 0.5", "string Off", "(none)".
std::string EntryText(const std::optional<PrefValue>& value);

} // namespace s30::test

/*
 * The folder of the running executable is found first, and the candidate roots are then tried in
 * order until one holds data/config.json.
 */
#include "platform/os/GameFiles.h"

#include <system_error>

#ifndef S30_INSTALL_DATADIR
#error                                                                                                       \
    "S30_INSTALL_DATADIR names the installed share folder of the game; src/platform/os/CMakeLists.txt defines it"
#endif

namespace s30 {

namespace {

bool HoldsGameFiles(const std::filesystem::path& folder) {
    // With an error code, a folder that is missing or cannot be examined counts as not holding the
    // files instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "data" / "config.json", error);
}

} // namespace

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : exe.parent_path();
}

std::filesystem::path GameFilesRoot() {
    const std::filesystem::path beside = ExecutableFolder();
    // The first match wins. The ".." is removed from the text alone, without consulting the disk:
    // /opt/game/bin gives /opt/game/share/strike30.
    for (const std::filesystem::path& candidate :
         {beside, (beside / ".." / "share" / "strike30").lexically_normal(),
          std::filesystem::path(S30_INSTALL_DATADIR)}) {
        if (HoldsGameFiles(candidate)) {
            return candidate;
        }
    }
    return beside;
}

} // namespace s30

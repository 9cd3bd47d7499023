#pragma once
// Where the game's own files are: one folder holding data/ (the configuration, the levels and the
// baked navigation mesh) and assets/ (the generated sprites and sounds). Nothing of the source tree
// is compiled in, so a build tree, an unpacked archive and an install under any prefix all work:
//   1. the executable's folder, when it holds data/config.json (a build tree);
//   2. <executable folder>/../share/strike30, when it holds data/config.json (an install, moved or not);
//   3. the share folder of the prefix the build was configured for (a copy of the binary elsewhere);
//   4. otherwise the executable's folder, so that the missing files are reported where a build puts them.
#include <filesystem>

namespace s30 {

std::filesystem::path GameFilesRoot();

// The folder the running executable is in (the working folder when /proc cannot say).
std::filesystem::path ExecutableFolder();

} // namespace s30

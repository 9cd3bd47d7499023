// Level text and navigation-mesh files of arbitrary bytes: the loaders return a result or an error,
// never crash, and a decoded mesh encodes back to a file that decodes again.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/level/LevelLoader.h"
#include "platform/level/NavMeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto level = s30::ParseLevel(text, "fuzz.json");
    if (!level.Ok() && level.Error().empty()) {
        std::abort();
    }

    const std::vector<unsigned char> bytes(data, data + size);
    auto mesh = s30::DecodeNavMesh(bytes, "fuzz.nav");
    if (mesh.Ok()) {
        auto again = s30::DecodeNavMesh(s30::EncodeNavMesh(mesh.Value()), "fuzz.nav");
        if (!again.Ok()) {
            std::abort();
        }
    }
    return 0;
}

#pragma once
// A handle to a mesh uploaded to a renderer. Value 0 never names a mesh, so a default MeshId is
// "nothing" and draw items holding it are skipped.
#include <cstdint>

namespace s30 {

struct MeshId {
    uint32_t value = 0;

    bool Valid() const { return value != 0; }
    friend bool operator==(MeshId, MeshId) = default;
};

} // namespace s30

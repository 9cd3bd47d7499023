#pragma once
// The UI's draw list kept from frame to frame, made again only when something drawn on it changes.
//
// Each frame it reads back what the list was made from (every visited object's layout and scale,
// the canvases' fit and sort order, the canvas groups' opacity, buttons' tints, and each graphic's
// colour, opacity, sprite or texture, text and font) into a compact record and compares it with the
// record of the list it holds; a UI component coming or going, or objects changing their order,
// start over from the walk of the canvases. Since the record reads the drawn state itself, a
// screen that writes a field directly is never missed, and an unchanged frame costs one pass over
// the record instead of laying out the UI and copying its texts.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/TextMeasurer.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiTree.h"

namespace s30 {

class Component;
class Engine;

// The draw commands of one visited object.
void AddUiVisit(const UiVisit& visit, const TextMeasurer& measurer, UiDrawList& out);

class UiDrawCache {
public:
    // The UI of every active canvas, as BuildUiDrawList would make it now.
    const UiDrawList& List(const Engine& engine, const TextMeasurer& measurer);
    // Forgets the list: the next call makes it again.
    void Invalidate() { valid = false; }
    // How many times the list was made (for tests and benchmarks).
    std::uint64_t builds() const { return buildCount; }

private:
    enum class Kind : std::uint8_t { Rect, Canvas, Group, Button, Image, RawImage, Text };
    struct Watched {
        Kind kind;
        const Component* component;
    };
    std::uint64_t StructureStamp(const Engine& engine, const TextMeasurer& measurer) const;
    void Rebuild(const Engine& engine, const TextMeasurer& measurer);
    void Record(std::vector<std::uint8_t>& out) const;
    template <class T> static void Put(std::vector<std::uint8_t>& out, const T& value) {
        const std::size_t at = out.size();
        out.resize(at + sizeof(T));
        std::memcpy(out.data() + at, &value, sizeof(T));
    }

    bool valid = false;
    std::uint64_t stamp = 0;
    std::uint64_t buildCount = 0;
    std::vector<UiVisit> order;
    std::vector<Watched> watched;
    std::vector<std::uint8_t> record;
    std::vector<std::uint8_t> scratch;
    UiDrawList list;
};

} // namespace s30

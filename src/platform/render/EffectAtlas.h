#pragma once
// The effects pass's images, drawn in code into one small texture: a grid of square cells, one per
// EffectCell, each a grey level with coverage, premultiplied (white smoke tinted by the quad's
// colour, a hole black in its middle). Every cell keeps a clear margin so filtering never bleeds
// one image into its neighbour.
#include <glm/glm.hpp>

#include "platform/assets/ImageData.h"
#include "platform/render/EffectQuad.h"

namespace s30 {

struct EffectAtlas {
    static constexpr int kCellPixels = 64;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 2;

    // The atlas image, kColumns x kRows cells.
    static ImageData Make();
    // The cell's texture rectangle: left, top, right, bottom in [0, 1].
    static glm::vec4 Rect(EffectCell cell);
};

} // namespace s30

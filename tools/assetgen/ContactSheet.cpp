/*
 * Arranges sprites in rows and paints them on one sheet in two passes. The first only works out
 * positions, because the height must be known before the canvas can be made. The second draws each
 * item at the position stored under the same index, so both passes must keep the items' order.
 */
#include "ContactSheet.h"

#include "Palette.h"
#include "PixelFont.h"

namespace s30::assetgen {

namespace {

constexpr int gap = 16;
constexpr int labelScale = 2;
// The 8 spare pixels are 5 between sprite and label and 3 below the label.
constexpr int labelHeight = PixelFont::glyphHeight * labelScale + 8;

int LabelWidth(const std::string& s) {
    return int(s.size()) * (PixelFont::glyphWidth + 1) * labelScale;
}

struct Placed {
    int x, y, cellWidth;
};

} // namespace

Canvas ContactSheet::Compose(const std::vector<SheetItem>& items, int sheetWidth) {
    // Shelf packing in catalogue order.
    std::vector<Placed> placed;
    // The extra 40 pixels leave room for the title.
    int x = gap, y = gap + 40, shelf = 0;
    for (const SheetItem& item : items) {
        int cell = std::max(item.width, LabelWidth(item.label));
        // The second condition keeps an item wider than the sheet from starting a new row when its
        // row is still empty.
        if (x + cell + gap > sheetWidth && x > gap) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        placed.push_back({x, y, cell});
        x += cell + gap;
        shelf = std::max(shelf, item.height + labelHeight);
    }
    // The last row has not been added to y yet. With no items this gives 56 + 0 + 16 = 72, the
    // title alone.
    int height = y + shelf + gap;
    Canvas sheet(sheetWidth, height);
    for (int yy = 0; yy < height; ++yy) {
        for (int xx = 0; xx < sheetWidth; ++xx) {
            sheet.Set(xx, yy, Hex(0x202428));
        }
    }
    PixelFont::Stamp(sheet, "STRIKE30 ASSETS", gap, gap, 3, Palette::Gold());
    for (size_t i = 0; i < items.size(); ++i) {
        const SheetItem& item = items[i];
        const Placed& p = placed[i];
        // A long label can make the cell wider than the sprite, which is then centred in it, as
        // the label is in the opposite case.
        int ox = p.x + (p.cellWidth - item.width) / 2;
        for (int yy = 0; yy < item.height; ++yy) {
            for (int xx = 0; xx < item.width; ++xx) {
                bool dark = ((xx / 8) + (yy / 8)) % 2 == 0;
                Color under = dark ? Hex(0x6a6e72) : Hex(0x8a8e92);
                const uint8_t* px = &item.rgba[(size_t(yy) * item.width + xx) * 4];
                float a = px[3] / 255.0f;
                Color over{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
                // The mix with the checkerboard is done here, so Set can store an opaque result.
                sheet.Set(ox + xx, p.y + yy, Mix(under, over, a));
            }
        }
        PixelFont::Stamp(sheet, item.label, p.x + (p.cellWidth - LabelWidth(item.label)) / 2,
                         p.y + item.height + 5, labelScale, Palette::KhakiLight());
    }
    return sheet;
}

} // namespace s30::assetgen

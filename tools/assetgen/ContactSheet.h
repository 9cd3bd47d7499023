#pragma once
// One picture of every sprite at its own size, each over a checkerboard (to show transparency)
// and labelled with its resource path, for reviewing the art at a glance.
#include "Canvas.h"

#include <string>
#include <vector>

namespace s30::assetgen {

struct SheetItem {
    std::string label;
    int width;
    int height;
    std::vector<uint8_t> rgba;
};

class ContactSheet {
public:
    static Canvas Compose(const std::vector<SheetItem>& items, int sheetWidth);
};

} // namespace s30::assetgen

#pragma once
// A texture drawn over its rect through a uv rect (image space: (0, 0) top left), tinted by colour.
#include "platform/assets/ImageData.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Graphic.h"

namespace s30 {

class RawImage final : public Graphic {
public:
    const ImageData* texture = nullptr;
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }
};

} // namespace s30

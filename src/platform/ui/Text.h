#pragma once
// A text label. `text` is the stored text, rich-text colour tags included (RichText.h); screens read
// it back as working state, so it is never rewritten by the toolkit. Lines break only at '\n'.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace s30 {

class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Whether colour tags are read; off draws the tags as written.
    bool richText = true;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
};

} // namespace s30

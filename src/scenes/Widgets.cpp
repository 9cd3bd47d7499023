/*
 * Builds UI widgets in layers: a child object with a rect, then an image or text on it, then
 * composites such as buttons, cards and sliders made from those. The helpers attach what they make
 * to the parent or object passed in and return a reference, so callers can adjust or wire it
 * afterwards. Sprites are looked up at one point, AddImage, where a missing registry gives an
 * image without a sprite.
 */
#include "scenes/Widgets.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace s30::widgets {

const SoundData* Art::Sound(std::string_view path) const {
    return assets ? assets->Sound(path) : nullptr;
}

GameObject& Node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<RectTransform>().Place(anchor, position, size);
    return object;
}

GameObject& Filled(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

// The image is made even when there is no registry or the path is empty; the sprite is then null
// and the colour is still set.
Image& AddImage(GameObject& object, const Art& art, std::string_view sprite, glm::vec4 colour) {
    Image& image = object.AddComponent<Image>();
    image.sprite = art.assets && !sprite.empty() ? art.assets->Sprite(sprite) : nullptr;
    image.colour = colour;
    return image;
}

Text& AddText(GameObject& object, std::string text, float fontSize, TextAnchor alignment, glm::vec4 colour) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.colour = colour;
    return label;
}

GameObject& ImageNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    AddImage(object, art, sprite, colour);
    return object;
}

Text& TextNode(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, float fontSize, TextAnchor alignment, glm::vec4 colour) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    return AddText(object, std::move(text), fontSize, alignment, colour);
}

// Image and Button share one object, while the text sits on a child stretched over it, centred by
// AddText's default alignment. An empty label makes no child, so callers that look up Label
// afterwards must pass a text.
Button& ButtonNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                   std::string label, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   ClickReceiver* target, float fontSize) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    AddImage(object, art, sprite);
    Button& button = object.AddComponent<Button>();
    button.target = target;
    if (!label.empty()) {
        AddText(Filled(object, "Label"), std::move(label), fontSize);
    }
    return button;
}

GameObject& PanelNode(GameObject& canvas, std::string name, bool active) {
    GameObject& panel = Filled(canvas, std::move(name));
    panel.SetActive(active);
    return panel;
}

GameObject& ScreenShade(GameObject& panel, glm::vec4 colour) {
    GameObject& shade = panel.AddChild("Shade");
    auto& rect = shade.AddComponent<RectTransform>();
    rect.Stretch();
    // Set on top of the stretch because the panel covers just the canvas content area, while the
    // shade must reach the screen's edges.
    rect.fullScreen = true;
    Image& image = shade.AddComponent<Image>();
    image.colour = colour;
    image.raycastTarget = true;
    return shade;
}

GameObject& Card(GameObject& parent, std::string name, const Art& art, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    GameObject& card = ImageNode(parent, std::move(name), art, kPanelBackground, anchor, position, size);
    card.GetComponent<Image>()->raycastTarget = true;
    AddImage(Filled(card, "Frame"), art, kPanelFrame);
    return card;
}

// Two nested rects: the area takes off the margin, then the fill takes a share of what is left. In
// a 200 by 36 frame with a margin of 6 the area is 188 by 24, and a fraction of 0.5 fills 94 of
// its width.
RectTransform& ProgressFill(GameObject& frame, const Art& art, float margin, float fraction) {
    GameObject& area = frame.AddChild("FillArea");
    auto& areaRect = area.AddComponent<RectTransform>();
    areaRect.Stretch();
    areaRect.sizeDelta = {-2.0f * margin, -2.0f * margin};
    GameObject& fill = area.AddChild("Fill");
    auto& fillRect = fill.AddComponent<RectTransform>();
    fillRect.Stretch({0.0f, 0.0f}, {fraction, 1.0f});
    AddImage(fill, art, "Graphics/UI/Progress/Fill");
    return fillRect;
}

// Track, fill and handle are built first because the Slider takes pointers to their rects. No
// value is set here: fill and handle both start at the middle, whatever the range.
Slider& SliderNode(GameObject& parent, std::string name, const Art& art, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, float minValue, float maxValue, ClickReceiver* target) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    GameObject& track =
        ImageNode(object, "Track", art, "Graphics/UI/Progress/Frame", kCentre, {0.0f, 0.0f}, {size.x, 36.0f});
    RectTransform& fillRect = ProgressFill(track, art, 6.0f, 0.5f);
    GameObject& handle = object.AddChild("Handle");
    auto& handleRect = handle.AddComponent<RectTransform>();
    // Both anchors sit at one point, so sizeDelta is the handle's full size rather than a margin.
    handleRect.anchorMin = {0.5f, 0.5f};
    handleRect.anchorMax = {0.5f, 0.5f};
    handleRect.sizeDelta = {56.0f, 56.0f};
    AddImage(handle, art, "Graphics/UI/Level/Button");

    Slider& slider = object.AddComponent<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    slider.target = target;
    return slider;
}

} // namespace s30::widgets

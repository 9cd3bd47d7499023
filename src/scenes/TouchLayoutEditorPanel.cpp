/*
 * Builds the touch layout editor as a panel of three parts: a dark shade, a full-size area with
 * one handle per touch control, and a card of tools. The editor component is created before the
 * handles and tools because they are given a pointer to it, and it in turn is filled with pointers
 * to the rects, images, marks, sliders and texts it works on. The panel starts switched off.
 */
#include "scenes/TouchLayoutEditorPanel.h"

#include <string>

#include "frontend/TouchLayoutEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace s30::widgets {

namespace {

// The sprite each control is drawn with, in kTouchControls order; the stick's zone is a plain box
// with the stick's base in it.
constexpr const char* kSprites[kTouchControlCount] = {
    "Graphics/UI/Touch/JoystickBase", "Graphics/UI/HUD/Fire",   "Graphics/UI/HUD/Fire",
    "Graphics/UI/HUD/Zoom",           "Graphics/UI/HUD/Reload", "Graphics/UI/HUD/Grenade",
    "Graphics/UI/HUD/Jump",           "Graphics/UI/HUD/Crouch", "Graphics/UI/HUD/Sprint",
    "Graphics/UI/HUD/SwitchWeapon",   "Graphics/UI/HUD/Pause",
};

constexpr glm::vec4 kZoneColour{0.86f, 0.82f, 0.62f, 0.18f};
constexpr glm::vec4 kSelectedColour{1.0f, 0.82f, 0.35f, 0.35f};

// Each control becomes a handle at its default placement. The editor's arrays are filled side by
// side, so one index gives a control's rect, image and selection mark.
void BuildHandles(GameObject& area, const Art& art, TouchLayoutEditor& editor) {
    for (const TouchControlInfo& info : kTouchControls) {
        // The id indexes kSprites and the editor's arrays alike, so ids must run from 0 to
        // kTouchControlCount - 1 in the same order as the sprites.
        const std::size_t i = std::size_t(info.id);
        const ControlPlacement& place = info.defaults;
        const bool zone = info.id == TouchControl::Stick;
        GameObject& handle = zone ? ImageNode(area, std::string(info.name), art, kWhiteSprite, place.anchor,
                                              place.offset, place.size, kZoneColour)
                                  : ImageNode(area, std::string(info.name), art, kSprites[i], place.anchor,
                                              place.offset, place.size);
        Image* shown = handle.GetComponent<Image>();
        if (zone) {
            // The zone's box stays faint; the stick in it carries the opacity.
            shown = ImageNode(handle, "Stick", art, kSprites[i], kCentre, {0.0f, 0.0f}, {220.0f, 220.0f})
                        .GetComponent<Image>();
            TextNode(handle, "Caption", std::string(info.caption), kTop, {0.0f, 30.0f}, {300.0f, 40.0f},
                     26.0f, TextAnchor::MiddleCenter, kKhaki);
        }
        // Over the control, a gold wash marks the one selected.
        GameObject& mark = Filled(handle, "SelectedMark");
        AddImage(mark, art, kWhiteSprite, kSelectedColour);
        mark.SetActive(false);
        auto& grip = handle.AddComponent<LayoutHandle>();
        grip.editor = &editor;
        grip.control = info.id;
        // For the stick the next two differ: the rect is the whole zone, the image the 220 by 220
        // stick inside it.
        editor.handles[i] = handle.GetComponent<RectTransform>();
        editor.handleImages[i] = shown;
        editor.selectionMarks[i] = &mark;
    }
}

Text& Caption(GameObject& card, std::string name, std::string text, glm::vec2 position) {
    return TextNode(card, std::move(name), std::move(text), kTopLeft, position, {150.0f, 44.0f}, 24.0f,
                    TextAnchor::MiddleLeft, kKhaki);
}

void BuildTools(GameObject& panel, const Art& art, TouchLayoutEditor& editor) {
    GameObject& card = Card(panel, "Tools", art, kCentre, {0.0f, 0.0f}, {460.0f, 440.0f});
    TextNode(card, "Title", "TOUCH LAYOUT", kTop, {0.0f, 36.0f}, {400.0f, 48.0f}, 32.0f,
             TextAnchor::MiddleCenter, kGold);
    // Slots count from 1 in names and labels but from 0 in the array: LAYOUT 2 is stored in
    // slotButtons[1] at x = 90 + 140 = 230. A fourth button would be centred at 510, outside the
    // 460 wide card.
    for (int n = 1; n <= TouchLayout::kSlots; ++n) {
        editor.slotButtons[std::size_t(n - 1)] =
            &ButtonNode(card, "Layout" + std::to_string(n), art, kSmallButton, "LAYOUT " + std::to_string(n),
                        kTopLeft, {90.0f + 140.0f * float(n - 1), 92.0f}, {134.0f, 50.0f}, &editor, 18.0f);
    }
    // This button and Reset, Save and Back have no editor field; they are tied to it by their
    // click target alone.
    ButtonNode(card, "LeftHanded", art, kSmallButton, "LEFT-HANDED", kTopLeft, {130.0f, 150.0f},
               {220.0f, 50.0f}, &editor, 20.0f);
    ButtonNode(card, "Reset", art, kSmallButton, "RESET", kTopLeft, {340.0f, 150.0f}, {180.0f, 50.0f},
               &editor, 20.0f);
    editor.selectedText = &TextNode(card, "selectedControl", "FIRE", kTop, {0.0f, 206.0f}, {400.0f, 40.0f},
                                    28.0f, TextAnchor::MiddleCenter, kGold);
    Caption(card, "SizeCaption", "SIZE", {105.0f, 256.0f});
    // The range comes from the editor's own limits, so size values and slider ends agree.
    editor.sizeSlider = &SliderNode(card, "ControlSize", art, kTopLeft, {270.0f, 256.0f}, {200.0f, 54.0f},
                                    TouchLayoutEditor::kSizeMin, TouchLayoutEditor::kSizeMax, &editor);
    editor.sizeText = &TextNode(card, "sizeText", "100%", kTopLeft, {410.0f, 256.0f}, {80.0f, 44.0f}, 22.0f);
    Caption(card, "OpacityCaption", "OPACITY", {105.0f, 312.0f});
    // Opacity is a plain 0 to 1 fraction, while the text beside it is a percentage.
    editor.opacitySlider = &SliderNode(card, "ControlOpacity", art, kTopLeft, {270.0f, 312.0f},
                                       {200.0f, 54.0f}, 0.0f, 1.0f, &editor);
    editor.opacityText =
        &TextNode(card, "opacityText", "100%", kTopLeft, {410.0f, 312.0f}, {80.0f, 44.0f}, 22.0f);
    Button& grid = ButtonNode(card, "Grid", art, kSmallButton, "GRID ON", kTopLeft, {95.0f, 376.0f},
                              {150.0f, 50.0f}, &editor, 20.0f);
    // The label is kept so that its text can change; ButtonNode creates it only because the
    // caption is not empty.
    editor.gridLabel = grid.gameObject().FindDescendant("Label")->GetComponent<Text>();
    ButtonNode(card, "Save", art, kMediumButton, "SAVE", kTopLeft, {245.0f, 376.0f}, {130.0f, 54.0f}, &editor,
               24.0f);
    ButtonNode(card, "Back", art, kSmallButton, "BACK", kTopLeft, {375.0f, 376.0f}, {120.0f, 50.0f}, &editor,
               20.0f);
    editor.savedText = &TextNode(card, "savedText", "", kBottom, {0.0f, -8.0f}, {400.0f, 30.0f}, 18.0f,
                                 TextAnchor::MiddleCenter, kKhaki);
}

} // namespace

TouchLayoutEditor& BuildTouchLayoutEditor(GameObject& canvas, const Art& art) {
    GameObject& panel = PanelNode(canvas, "TouchLayoutEditor", false);
    // Made before the area and the card so that it lies behind them: later children are drawn on
    // top.
    ScreenShade(panel, {0.05f, 0.07f, 0.08f, 0.92f});
    auto& editor = panel.AddComponent<TouchLayoutEditor>();
    // Handles are children of this area, so their anchors are fractions of its full rect.
    GameObject& area = Filled(panel, "Area");
    editor.area = area.GetComponent<RectTransform>();
    BuildHandles(area, art, editor);
    BuildTools(panel, art, editor);
    return editor;
}

} // namespace s30::widgets

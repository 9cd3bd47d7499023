/*
 * Builds the training scene's canvas tree in one pass and hands back pointers to the health figure
 * and the pain overlay. BuildTrainingHud makes the root, then the overlay, then a HUD node that
 * holds the health chip, crosshair and hints; on a phone BuildThumbControls adds the hold buttons
 * and joystick to that same node. One table drives both the registration of the buttons with the
 * input kit and their drawing. A missing registry or kit keeps the tree's shape: images lose their
 * sprites, and buttons get no handlers.
 */
#include <string_view>

#include "mission/TouchControlsView.h"
#include "mission/TouchHudSwitch.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/EscapeQuits.h"
#include "scenes/training/TrainingParts.h"

namespace s30 {

namespace {

// Anchors are fractions of the parent with y running down from the top, so offsets from the bottom
// or right edge are negative: the desktop hints sit at -26 from the bottom, the phone ones at +26
// from the top.
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 1.0f};
constexpr glm::vec2 kBottomRight{1.0f, 1.0f};
constexpr glm::vec4 kChip{0.05f, 0.07f, 0.08f, 0.62f};
constexpr glm::vec4 kKhaki{0.86f, 0.82f, 0.62f, 1.0f};
constexpr glm::vec4 kPainRed{0.75f, 0.04f, 0.02f, 0.6f};

struct HoldButton {
    const char* name;
    const char* sprite;
    // The same string goes to AddButton and later to SetButton, so it must be the input's name and
    // not the node's: the node "Fire" holds "Fire1".
    const char* input;  // the joystick-kit button it holds
    glm::vec2 position; // from the bottom-right corner
    float size;
};

constexpr HoldButton kHoldButtons[] = {
    {"Fire", "Graphics/UI/HUD/Fire", "Fire1", {-130.0f, -130.0f}, 170.0f},
    {"Jump", "Graphics/UI/HUD/Jump", "Jump", {-305.0f, -92.0f}, 104.0f},
    {"Crouch", "Graphics/UI/HUD/Crouch", "Crouch", {-430.0f, -74.0f}, 96.0f},
    {"Sprint", "Graphics/UI/HUD/Sprint", "Sprint", {-292.0f, -228.0f}, 100.0f},
};

// Gives the node its RectTransform at once. Later code fetches it back with GetComponent, and the
// crosshair dereferences it without a test, so this must go on adding it.
GameObject& Node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& node = parent.AddChild(std::move(name));
    node.AddComponent<RectTransform>().Place(anchor, position, size);
    return node;
}

Image& AddImage(GameObject& node, AssetRegistry* assets, std::string_view sprite, glm::vec4 colour) {
    Image& image = node.AddComponent<Image>();
    image.sprite = assets ? assets->Sprite(sprite) : nullptr;
    image.colour = colour;
    return image;
}

Text& AddText(GameObject& node, std::string text, float fontSize, TextAnchor alignment, glm::vec4 colour) {
    Text& label = node.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.colour = colour;
    return label;
}

// Label and figure are children of the chip, so their positions count from its top-left corner and
// moving the chip moves both; their y of 28 is half the chip's height of 56.
void BuildHealth(GameObject& hud, AssetRegistry* assets, TrainingHud& parts) {
    GameObject& chip = Node(hud, "Health", kTopLeft, {136.0f, 46.0f}, {232.0f, 56.0f});
    AddImage(chip, assets, "Graphics/UI/White", kChip);
    GameObject& label = Node(chip, "HealthLabel", kTopLeft, {62.0f, 28.0f}, {110.0f, 40.0f});
    AddText(label, "HEALTH", 20.0f, TextAnchor::MiddleLeft, kKhaki);
    GameObject& figure = Node(chip, "healthtext", kTopLeft, {176.0f, 28.0f}, {100.0f, 48.0f});
    // Kept as a raw pointer into the canvas tree, so it is good only while that tree exists. The
    // figure reads 100 until someone writes through it.
    parts.healthtext = &AddText(figure, "100", 36.0f, TextAnchor::MiddleRight, glm::vec4(1.0f));
}

std::string Hints(bool phone) {
    if (phone) {
        return "Stick: move   Drag on the right: look   Jump onto a ladder to climb it";
    }
    // The same keys as in a mission: Shift sprints, the right mouse button is the zoom.
    return "WASD move   Mouse look   Space jump (jump onto a ladder to climb)   C crouch   Shift sprint"
           "   Left mouse fire   Esc quit";
}

void BuildThumbControls(GameObject& hud, AssetRegistry* assets, VirtualInput* kit) {
    GameObject& buttons = hud.AddChild("HoldButtons");
    buttons.AddComponent<RectTransform>().Stretch();
    for (const HoldButton& hold : kHoldButtons) {
        GameObject& node = Node(buttons, hold.name, kBottomRight, hold.position, {hold.size, hold.size});
        AddImage(node, assets, hold.sprite, glm::vec4(1.0f)).raycastTarget = true;
        Button& button = node.AddComponent<Button>();
        if (!kit) {
            continue;
        }
        // Copied into a string that the lambdas own, while kit is captured as a bare pointer, so
        // the kit must outlive these buttons. Pressing sets the input and releasing clears it,
        // which keeps it held in between.
        const std::string input = hold.input;
        button.onPointerDown.push_back([kit, input] { kit->SetButton(input, true); });
        button.onPointerUp.push_back([kit, input] { kit->SetButton(input, false); });
    }

    GameObject& stick = hud.AddChild("JoystickKit");
    RectTransform& area = stick.AddComponent<RectTransform>();
    area.Stretch();
    area.fullScreen = true;
    GameObject& base = Node(stick, "JoystickBase", kTopLeft, {0.0f, 0.0f}, {220.0f, 220.0f});
    AddImage(base, assets, "Graphics/UI/Touch/JoystickBase", glm::vec4(1.0f));
    GameObject& knob = Node(stick, "JoystickKnob", kTopLeft, {0.0f, 0.0f}, {104.0f, 104.0f});
    AddImage(knob, assets, "Graphics/UI/Touch/JoystickKnob", glm::vec4(1.0f));
    auto& view = stick.AddComponent<TouchControlsView>();
    view.stickBase = base.GetComponent<RectTransform>();
    view.stickKnob = knob.GetComponent<RectTransform>();
    // As in a mission: the thumb controls give way to a pad, the mouse or the keyboard.
    auto& thumbs = hud.AddComponent<TouchHudSwitch>();
    // The switch sits on the HUD node, the parent of both groups, so neither group contains the
    // component that acts on it.
    thumbs.holdButtons = &buttons;
    thumbs.joystick = &stick;
}

} // namespace

TrainingHud BuildTrainingHud(Scene& scene, AssetRegistry* assets, bool phone) {
    TrainingHud parts;
    GameObject& root = scene.CreateRoot("Canvas");
    // The HUD lays out below the banner strip, as in every scene.
    root.AddComponent<Canvas>();
    root.AddComponent<EscapeQuits>();

    GameObject& pain = root.AddChild("painflashtexture");
    RectTransform& painArea = pain.AddComponent<RectTransform>();
    painArea.Stretch();
    painArea.fullScreen = true;
    RawImage& overlay = pain.AddComponent<RawImage>();
    overlay.texture = assets ? assets->Sprite("Graphics/UI/White") : nullptr;
    overlay.colour = kPainRed;
    parts.painflashtexture = &overlay;

    GameObject& hud = root.AddChild("HUD");
    hud.AddComponent<RectTransform>().Stretch();
    BuildHealth(hud, assets, parts);

    GameObject& crosshair = Node(hud, "Crosshair", kCentre, {0.0f, 0.0f}, {48.0f, 48.0f});
    // Shares the pain overlay's flag, so it is centred on the whole screen and not on the area
    // below the banner strip.
    crosshair.GetComponent<RectTransform>()->fullScreen = true;
    AddImage(crosshair, assets, "Graphics/UI/HUD/Crosshair", glm::vec4(1.0f));

    // On a phone the bottom belongs to the thumbs, so the hints go to the top.
    GameObject& hint = phone ? Node(hud, "Hints", kTop, {0.0f, 26.0f}, {760.0f, 32.0f})
                             : Node(hud, "Hints", kBottom, {0.0f, -26.0f}, {1200.0f, 32.0f});
    AddText(hint, Hints(phone), 18.0f, TextAnchor::MiddleCenter, {1.0f, 1.0f, 1.0f, 0.85f});

    // The kit's buttons exist on the desktop too, so scripts can hold them with `vbutton`.
    VirtualInput* kit = scene.engine().Get<VirtualInput>();
    // Registered before BuildThumbControls runs, because the handlers made there set these same
    // names.
    if (kit) {
        for (const HoldButton& hold : kHoldButtons) {
            kit->AddButton(hold.input);
        }
    }
    if (phone) {
        BuildThumbControls(hud, assets, kit);
    }
    return parts;
}

} // namespace s30

// The HUD panel "MainPanel", laid out for a phone in landscape: health, targets and time across the
// top with "Pause" in the middle, the minimap in the top-right corner, the crosshair and hit marker
// in the centre, the joystick on the left, and the fire, zoom, weapon, jump, sprint and crouch
// buttons under the right thumb with the ammunition above them. On the desktop the six hold buttons
// and the joystick are left out of sight; everything else stays.
#include "mission/GameUI.h"
#include "mission/HitMarker.h"
#include "mission/LevelManager.h"
#include "mission/MiniMap.h"
#include "mission/PauseShortcuts.h"
#include "mission/TouchControlsView.h"
#include "platform/engine/Engine.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/mission/MissionParts.h"

namespace s30::mission_ui {

namespace {

constexpr float kMiniMapRadius = 92.0f;
constexpr float kMiniMapRange = 60.0f;

struct HoldButton {
    const char* name;
    const char* sprite;
    glm::vec2 position; // from the bottom-right corner
    float size;
};

// Under the right thumb: fire largest and nearest the corner, the rest in a fan around it.
constexpr HoldButton kHoldButtons[] = {
    {"Fire", "Graphics/UI/HUD/Fire", {-130.0f, -130.0f}, 170.0f},
    {"Jump", "Graphics/UI/HUD/Jump", {-305.0f, -92.0f}, 104.0f},
    {"Crouch", "Graphics/UI/HUD/Crouch", {-430.0f, -74.0f}, 96.0f},
    {"Zoom", "Graphics/UI/HUD/Zoom", {-292.0f, -228.0f}, 100.0f},
    {"Sprint", "Graphics/UI/HUD/Sprint", {-410.0f, -196.0f}, 92.0f},
    {"SwitchWeapon", "Graphics/UI/HUD/SwitchWeapon", {-150.0f, -306.0f}, 100.0f},
};

void WireHoldButton(Button& button, GameUI& ui, std::string_view name) {
    GameUI* hud = &ui;
    if (name == "Fire") {
        button.onPointerDown.push_back([hud] { hud->OnFire(true); });
        button.onPointerUp.push_back([hud] { hud->OnFire(false); });
    } else if (name == "SwitchWeapon") {
        button.onPointerDown.push_back([hud] { hud->OnWeapon(true); });
        button.onPointerUp.push_back([hud] { hud->OnWeapon(false); });
    } else if (name == "Jump") {
        button.onPointerDown.push_back([hud] { hud->OnJump(true); });
        button.onPointerUp.push_back([hud] { hud->OnJump(false); });
    } else if (name == "Crouch") {
        button.onPointerDown.push_back([hud] { hud->OnCrouch(true); });
        button.onPointerUp.push_back([hud] { hud->OnCrouch(false); });
    } else if (name == "Zoom") {
        // Zoom and sprint are toggles: each press flips them.
        button.onPointerDown.push_back([hud] { hud->OnZoom(); });
    } else if (name == "Sprint") {
        button.onPointerDown.push_back([hud] { hud->OnSprint(); });
    }
}

void BuildTopBar(MissionParts& parts, GameObject& hud, GameUI& ui) {
    const Art& art = parts.art;
    GameObject& health = ImageNode(hud, "Health", art, "Graphics/UI/HUD/HealthFrame", kTopLeft,
                                   {190.0f, 34.0f}, {320.0f, 40.0f});
    GameObject& fill = ImageNode(health, "HealthFill", art, "Graphics/UI/HUD/HealthFill", kLeft,
                                 {44.0f, 0.0f}, {264.0f, 24.0f});
    // The bar shrinks toward its left end.
    fill.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    ui.healthImage = &fill;
    ui.healthText = &TextNode(hud, "healthText", "100%", kTopLeft, {400.0f, 34.0f}, {96.0f, 40.0f}, 28.0f,
                              TextAnchor::MiddleLeft);

    GameObject& targetsChip =
        ImageNode(hud, "Targets", art, kWhiteSprite, kTopLeft, {120.0f, 88.0f}, {180.0f, 44.0f}, kChip);
    TextNode(targetsChip, "Label", "TARGETS", kLeft, {50.0f, 0.0f}, {90.0f, 40.0f}, 18.0f,
             TextAnchor::MiddleLeft, kKhaki);
    ui.targets = &TextNode(targetsChip, "targets", "0/0", kLeft, {136.0f, 0.0f}, {80.0f, 40.0f}, 28.0f,
                           TextAnchor::MiddleLeft);

    GameObject& clock =
        ImageNode(hud, "Clock", art, kWhiteSprite, kTop, {-86.0f, 34.0f}, {124.0f, 48.0f}, kChip);
    ui.time = &TextNode(clock, "time", "0:00", kCentre, {0.0f, 0.0f}, {124.0f, 48.0f}, 32.0f);

    Button& pause =
        ButtonNode(hud, "Pause", art, "Graphics/UI/HUD/Pause", "", kTop, {30.0f, 34.0f}, {64.0f, 64.0f}, &ui);
    auto& shortcuts = hud.AddComponent<PauseShortcuts>();
    shortcuts.gameUI = &ui;
    shortcuts.pauseButton = &pause.gameObject();
}

void BuildCentre(MissionParts& parts, GameObject& hud, GameUI& ui) {
    const Art& art = parts.art;
    GameObject& crosshair =
        ImageNode(hud, "Crosshair", art, "Graphics/UI/HUD/Crosshair", kCentre, {0.0f, 0.0f}, {56.0f, 56.0f});
    crosshair.GetComponent<RectTransform>()->fullScreen = true;
    GameObject& marker = ImageNode(crosshair, "HitMarker", art, "Graphics/UI/HUD/HitMarker", kCentre,
                                   {0.0f, 0.0f}, {56.0f, 56.0f});
    marker.SetActive(false);
    auto& hits = crosshair.AddComponent<HitMarker>();
    hits.levelManager = parts.levelManager;
    hits.marker = &marker;

    // The reward pops up above the crosshair; its position is reset when it is hidden.
    GameObject& spot = Node(hud, "RewardSpot", kCentre, {0.0f, -120.0f}, {360.0f, 50.0f});
    Text& reward = TextNode(spot, "reward", "ENEMY DOWN  +1", kCentre, {0.0f, 0.0f}, {360.0f, 50.0f}, 34.0f,
                            TextAnchor::MiddleCenter, kGold);
    reward.gameObject().SetActive(false);
    ui.reward = &reward;
}

void BuildThumbControls(MissionParts& parts, GameObject& hud, GameUI& ui) {
    const Art& art = parts.art;
    ui.bullets = &TextNode(hud, "bullets", "0/0", kBottomRight, {-140.0f, -392.0f}, {180.0f, 44.0f}, 32.0f,
                           TextAnchor::MiddleCenter);
    GameObject& buttons = Filled(hud, "HoldButtons");
    for (const HoldButton& spec : kHoldButtons) {
        Button& button = ButtonNode(buttons, spec.name, art, spec.sprite, "", kBottomRight, spec.position,
                                    {spec.size, spec.size}, nullptr);
        WireHoldButton(button, ui, spec.name);
    }

    GameObject& kit = Filled(hud, "JoystickKit");
    kit.GetComponent<RectTransform>()->fullScreen = true;
    GameObject& base = ImageNode(kit, "JoystickBase", art, "Graphics/UI/Touch/JoystickBase", kTopLeft,
                                 {0.0f, 0.0f}, {220.0f, 220.0f});
    GameObject& knob = ImageNode(kit, "JoystickKnob", art, "Graphics/UI/Touch/JoystickKnob", kTopLeft,
                                 {0.0f, 0.0f}, {104.0f, 104.0f});
    ImageNode(kit, "LookPad", art, "Graphics/UI/Touch/TouchpadHint", {0.72f, 0.42f}, {0.0f, 0.0f},
              {190.0f, 190.0f}, {1.0f, 1.0f, 1.0f, 0.22f});
    auto& view = kit.AddComponent<TouchControlsView>();
    view.stickBase = base.GetComponent<RectTransform>();
    view.stickKnob = knob.GetComponent<RectTransform>();

    if (!parts.phone) {
        buttons.SetActive(false);
        kit.SetActive(false);
    }
}

void BuildMiniMap(MissionParts& parts) {
    const Art& art = parts.art;
    GameObject& map =
        ImageNode(*parts.canvas, "MiniMapCircle", art, "Graphics/UI/MiniMap/Ring", kTopRight,
                  {-118.0f, 112.0f}, {2.0f * kMiniMapRadius + 20.0f, 2.0f * kMiniMapRadius + 20.0f});
    parts.miniMap = &map;
    auto& minimap = map.AddComponent<MiniMap>();
    minimap.player = parts.playerBody;
    minimap.look = parts.fps.look;
    minimap.levelManager = parts.levelManager;
    minimap.radius = kMiniMapRadius;
    minimap.range = kMiniMapRange;
    GameObject& dots = Node(map, "Dots", kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    for (std::size_t i = 0; i < parts.largestGroup; ++i) {
        GameObject& dot = ImageNode(dots, "Dot" + std::to_string(i + 1), art, "Graphics/UI/MiniMap/Enemy",
                                    kCentre, {0.0f, 0.0f}, {14.0f, 14.0f});
        dot.SetActive(false);
        minimap.dots.push_back(dot.GetComponent<RectTransform>());
    }
    ImageNode(map, "PlayerArrow", art, "Graphics/UI/MiniMap/Player", kCentre, {0.0f, 0.0f}, {26.0f, 26.0f});
    Text& north = TextNode(map, "North", "N", kCentre, {0.0f, -kMiniMapRadius}, {28.0f, 28.0f}, 22.0f,
                           TextAnchor::MiddleCenter, kGold);
    minimap.northBadge = north.gameObject().GetComponent<RectTransform>();
}

void WireDeaths(MissionParts& parts, GameUI& ui) {
    GameUI* hud = &ui;
    for (const auto& group : parts.levelManager->gameObject().Children()) {
        for (const auto& enemy : group->Children()) {
            if (auto* damage = enemy->GetComponent<CharacterDamage>()) {
                damage->AddDeathListener([hud](CharacterDamage&) {
                    hud->TargetsCounter();
                    hud->ShowTargetReward();
                });
            }
        }
    }
}

} // namespace

void BuildMissionHud(MissionParts& parts) {
    GameObject& hud = PanelNode(*parts.canvas, "MainPanel", true);
    parts.mainPanel = &hud;
    GameUI& ui = hud.AddComponent<GameUI>();
    parts.gameUI = &ui;
    ui.playerComponent = parts.fps.player;
    ui.weaponInventory = parts.fps.inventory;
    ui.levelManager = parts.levelManager;
    parts.levelManager->gameUI = &ui;

    BuildCentre(parts, hud, ui);
    BuildThumbControls(parts, hud, ui);
    BuildTopBar(parts, hud, ui);
    BuildMiniMap(parts);
    WireDeaths(parts, ui);
}

} // namespace s30::mission_ui

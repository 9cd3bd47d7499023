// The HUD panel "MainPanel", laid out for a phone in landscape: health, targets and time across the
// top with "Pause" in the middle, the minimap in the top-right corner, the crosshair and hit marker
// in the centre (and the scope over the view while the sniper rifle is aimed, under every readout and
// button, so health, targets and ammunition stay in sight through it), the joystick on the
// left, and under the right thumb the fire button with reload, grenade, zoom, jump, sprint, crouch and
// weapon round it (zoom and sprint badged "ON" while toggled on), the drawn weapon's picture, name
// and ammunition beside them. The look touchpad (the rest of the right half) is not drawn. On the
// desktop the hold buttons and the joystick are left out of sight; everything else stays.
#include "mission/GameUI.h"
#include "mission/HitMarker.h"
#include "mission/HudScaler.h"
#include "mission/LevelManager.h"
#include "mission/MiniMap.h"
#include "mission/PadRumble.h"
#include "mission/PauseShortcuts.h"
#include "mission/ToggleMarks.h"
#include "mission/TouchControlsView.h"
#include "mission/TouchHudSwitch.h"
#include "mission/TouchLayoutView.h"
#include "mission/WeaponHud.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponDefinitions.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/mission/MissionParts.h"

#include <algorithm>
#include <memory>
#include <string>

namespace s30::mission_ui {

namespace {

constexpr float kMiniMapRadius = 92.0f;
constexpr float kMiniMapRange = 60.0f;

struct HoldButton {
    TouchControl control; // where it sits comes from the touch layout
    const char* sprite;
};

// The default layout (TouchLayout.h) puts them under the right thumb: fire largest, where the thumb
// rests, the rest in a fan around it with the buttons used mid-fight (reload, grenade, zoom)
// nearest; a second fire button under the left thumb.
constexpr HoldButton kHoldButtons[] = {
    {TouchControl::Fire, "Graphics/UI/HUD/Fire"},
    {TouchControl::FireLeft, "Graphics/UI/HUD/Fire"},
    {TouchControl::Reload, "Graphics/UI/HUD/Reload"},
    {TouchControl::Grenade, "Graphics/UI/HUD/Grenade"},
    {TouchControl::Zoom, "Graphics/UI/HUD/Zoom"},
    {TouchControl::Jump, "Graphics/UI/HUD/Jump"},
    {TouchControl::Crouch, "Graphics/UI/HUD/Crouch"},
    {TouchControl::Sprint, "Graphics/UI/HUD/Sprint"},
    {TouchControl::SwitchWeapon, "Graphics/UI/HUD/SwitchWeapon"},
};
// The buttons that hold a virtual button of the joystick kit rather than a HUD flag.
constexpr std::string_view kKitButtons[] = {"Reload", "Grenade"};

void WireHoldButton(Button& button, GameUI& ui, std::string_view name, VirtualInput* kit,
                    const std::shared_ptr<int>& fireFingers) {
    GameUI* hud = &ui;
    if (std::find(std::begin(kKitButtons), std::end(kKitButtons), name) != std::end(kKitButtons)) {
        if (kit) {
            const std::string input(name);
            button.onPointerDown.push_back([kit, input] { kit->SetButton(input, true); });
            button.onPointerUp.push_back([kit, input] { kit->SetButton(input, false); });
        }
    } else if (name == "Fire" || name == "FireLeft") {
        // The thumb on fire also aims: it keeps firing and turns the view as it drags. Either fire
        // button fires; firing stops when the last finger on them lifts.
        button.dragsTheView = true;
        button.onPointerDown.push_back([hud, fireFingers] {
            ++*fireFingers;
            hud->OnFire(true);
        });
        button.onPointerUp.push_back([hud, fireFingers] {
            *fireFingers = std::max(0, *fireFingers - 1);
            if (*fireFingers == 0) {
                hud->OnFire(false);
            }
        });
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

    const ControlPlacement& place = Info(TouchControl::Pause).defaults;
    Button& pause = ButtonNode(hud, "Pause", art, "Graphics/UI/HUD/Pause", "", place.anchor, place.offset,
                               place.size, &ui);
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

// The drawn weapon's picture and name over its ammunition, and the grenades left on their button.
WeaponHud& BuildWeaponCorner(MissionParts& parts, GameObject& hud, GameUI& ui, GameObject& grenadeButton) {
    const Art& art = parts.art;
    auto& corner = hud.AddComponent<WeaponHud>();
    corner.inventory = parts.fps.inventory;
    corner.viewModel = parts.fps.viewModel;
    GameObject& panel = ImageNode(hud, "WeaponPanel", art, kWhiteSprite, kBottomRight, {-665.0f, -62.0f},
                                  {250.0f, 92.0f}, kChip);
    GameObject& icon =
        ImageNode(panel, "WeaponIcon", art, kWhiteSprite, kTopLeft, {64.0f, 20.0f}, {112.0f, 42.0f});
    corner.weaponIcon = icon.GetComponent<Image>();
    corner.weaponName = &TextNode(panel, "weaponName", "", kTopLeft, {184.0f, 20.0f}, {120.0f, 30.0f}, 18.0f,
                                  TextAnchor::MiddleCenter, kKhaki);
    ui.bullets = &TextNode(panel, "bullets", "0/0", kTopLeft, {125.0f, 64.0f}, {240.0f, 40.0f}, 32.0f,
                           TextAnchor::MiddleCenter);
    if (parts.fps.inventory) {
        for (const Weapon* weapon : parts.fps.inventory->weapons) {
            const WeaponDefinition* definition = weapon ? FindWeaponDefinition(weapon->spec.name) : nullptr;
            corner.icons.push_back(definition && art.assets ? art.assets->Sprite(definition->art) : nullptr);
        }
    }
    corner.grenades = &TextNode(grenadeButton, "grenades", "3", kBottomRight, {-16.0f, -16.0f},
                                {32.0f, 32.0f}, 24.0f, TextAnchor::MiddleCenter, kGold);
    return corner;
}

// The sniper scope: its lens a square as tall as the screen in the middle, black to the sides. It is
// the HUD's first child, so everything else is drawn over it.
GameObject& BuildScope(MissionParts& parts, GameObject& hud) {
    GameObject& scope = Filled(hud, "Scope");
    scope.GetComponent<RectTransform>()->fullScreen = true;
    ImageNode(scope, "Lens", parts.art, "Graphics/UI/HUD/Scope", kCentre, {0.0f, 0.0f}, {720.0f, 720.0f});
    const glm::vec4 black{0.02f, 0.02f, 0.02f, 1.0f};
    for (const bool left : {true, false}) {
        GameObject& bar = ImageNode(scope, left ? "Left" : "Right", parts.art, kWhiteSprite, kCentre,
                                    {0.0f, 0.0f}, {0.0f, 0.0f}, black);
        auto* r = bar.GetComponent<RectTransform>();
        // From the screen's edge to the lens's.
        r->anchorMin = {left ? 0.0f : 0.5f, 0.0f};
        r->anchorMax = {left ? 0.5f : 1.0f, 1.0f};
        r->pivot = {left ? 0.0f : 1.0f, 0.5f};
        r->anchoredPosition = {0.0f, 0.0f};
        r->sizeDelta = {-360.0f, 0.0f};
    }
    scope.SetActive(false);
    return scope;
}

// The "ON" badge over the top of a toggle's button, laid out off: ToggleMarks shows it.
GameObject& ToggleBadge(MissionParts& parts, GameObject& button) {
    GameObject& badge =
        ImageNode(button, "On", parts.art, kWhiteSprite, kTop, {0.0f, 4.0f}, {50.0f, 26.0f}, kGold);
    TextNode(badge, "Label", "ON", kCentre, {0.0f, 0.0f}, {50.0f, 26.0f}, 20.0f, TextAnchor::MiddleCenter,
             {0.08f, 0.08f, 0.06f, 1.0f});
    badge.SetActive(false);
    return badge;
}

void BuildThumbControls(MissionParts& parts, GameObject& hud, GameUI& ui) {
    const Art& art = parts.art;
    VirtualInput* kit = parts.scene->engine().Get<VirtualInput>();
    if (kit) {
        for (std::string_view name : kKitButtons) {
            kit->AddButton(std::string(name));
        }
    }
    GameObject& buttons = Filled(hud, "HoldButtons");
    auto& layout = hud.AddComponent<TouchLayoutView>();
    const auto fireFingers = std::make_shared<int>(0);
    for (const HoldButton& spec : kHoldButtons) {
        const TouchControlInfo& info = Info(spec.control);
        Button& button = ButtonNode(buttons, std::string(info.name), art, spec.sprite, "",
                                    info.defaults.anchor, info.defaults.offset, info.defaults.size, nullptr);
        WireHoldButton(button, ui, info.name, kit, fireFingers);
        layout.rects[std::size_t(spec.control)] = button.gameObject().GetComponent<RectTransform>();
        layout.groups[std::size_t(spec.control)] = &button.gameObject().AddComponent<CanvasGroup>();
    }
    const ControlPlacement& zone = Info(TouchControl::Stick).defaults;
    layout.rects[std::size_t(TouchControl::Stick)] =
        Node(buttons, "StickZone", zone.anchor, zone.offset, zone.size).GetComponent<RectTransform>();
    GameObject& pause = *hud.FindDescendant("Pause");
    layout.rects[std::size_t(TouchControl::Pause)] = pause.GetComponent<RectTransform>();
    layout.groups[std::size_t(TouchControl::Pause)] = &pause.AddComponent<CanvasGroup>();
    WeaponHud& corner = BuildWeaponCorner(parts, hud, ui, *buttons.FindDescendant("Grenade"));
    corner.crosshair = hud.FindDescendant("Crosshair")->GetComponent<Image>();

    GameObject& kitView = Filled(hud, "JoystickKit");
    kitView.GetComponent<RectTransform>()->fullScreen = true;
    GameObject& base = ImageNode(kitView, "JoystickBase", art, "Graphics/UI/Touch/JoystickBase", kTopLeft,
                                 {0.0f, 0.0f}, {220.0f, 220.0f});
    GameObject& knob = ImageNode(kitView, "JoystickKnob", art, "Graphics/UI/Touch/JoystickKnob", kTopLeft,
                                 {0.0f, 0.0f}, {104.0f, 104.0f});
    auto& view = kitView.AddComponent<TouchControlsView>();
    view.stickBase = base.GetComponent<RectTransform>();
    view.stickKnob = knob.GetComponent<RectTransform>();
    layout.stickView = &view;

    auto& rumble = hud.AddComponent<PadRumble>();
    rumble.player = parts.fps.player;
    rumble.inventory = parts.fps.inventory;
    auto& toggles = hud.AddComponent<ToggleMarks>();
    toggles.zoomOn = &ToggleBadge(parts, *buttons.FindDescendant("Zoom"));
    toggles.sprintOn = &ToggleBadge(parts, *buttons.FindDescendant("Sprint"));
    auto& thumbs = hud.AddComponent<TouchHudSwitch>();
    thumbs.holdButtons = &buttons;
    thumbs.joystick = &kitView;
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

void KeepFocusOff(GameObject& o) {
    for (const auto& c : o.Components()) {
        if (auto* widget = dynamic_cast<Selectable*>(c.get())) {
            widget->focusable = false;
        }
    }
    for (const auto& child : o.Children()) {
        KeepFocusOff(*child);
    }
}

// The parts the HUD scale sizes: the top bar's chips as one row from the top-left corner (the
// pause button goes with them, through the touch layout), the marks and messages at the centre,
// the weapon's panel about its edge beside the thumb's buttons and the minimap about its corner.
void ScaleHud(MissionParts& parts, GameObject& hud) {
    auto& scaler = hud.AddComponent<HudScaler>();
    auto rect = [&hud](const char* name) {
        GameObject* part = hud.FindDescendant(name);
        return part ? part->GetComponent<RectTransform>() : nullptr;
    };
    for (const char* name : {"Health", "healthText", "Targets", "Clock", "LowHealth"}) {
        if (RectTransform* r = rect(name)) {
            scaler.Add(*r, kTopBarPivot);
        }
    }
    for (const char* name : {"Crosshair", "RewardSpot", "KillMarker", "Headshot"}) {
        if (RectTransform* r = rect(name)) {
            scaler.Add(*r);
        }
    }
    // CombatFeedback puts the arc round the centre each frame.
    if (RectTransform* r = rect("DamageArc")) {
        scaler.AddSizeOnly(*r);
    }
    // The panel's right edge stays where the buttons' fan begins.
    if (RectTransform* r = rect("WeaponPanel")) {
        scaler.Add(*r, HudPivot{r->anchorMin, r->anchoredPosition + glm::vec2(r->sizeDelta.x * 0.5f, 0.0f)});
    }
    if (parts.miniMap) {
        scaler.Add(*parts.miniMap->GetComponent<RectTransform>());
    }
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

    GameObject& scope = BuildScope(parts, hud);
    BuildCombatFeedback(parts, hud);
    BuildCentre(parts, hud, ui);
    BuildTopBar(parts, hud, ui);
    BuildThumbControls(parts, hud, ui);
    hud.GetComponent<WeaponHud>()->scope = &scope;
    BuildMiniMap(parts);
    BuildHudCues(parts, hud);
    ScaleHud(parts, hud);
    WireDeaths(parts, ui);
    // In play a pad's buttons are the player's: its focus stays off the HUD.
    KeepFocusOff(hud);
}

} // namespace s30::mission_ui

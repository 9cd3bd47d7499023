#pragma once
// A touch layout: where each on-screen control of the mission HUD sits, how big it is and how
// opaque. A control's place is a corner of the HUD (or the top edge's middle, where Pause starts)
// and its centre's offset from there in canvas pixels, so controls stay at the same thumb reach on
// narrow and wide screens. The stick's entry is the zone a thumb landing in takes the stick (the
// look touchpad has the rest of the screen). Three named layouts are kept in the record as JSON
// texts (TouchLayout1..3); an absent or unreadable text is the default layout.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace s30 {

class PreferenceStore;

enum class TouchControl {
    Stick,
    Fire,
    FireLeft,
    Zoom,
    Reload,
    Grenade,
    Jump,
    Crouch,
    Sprint,
    SwitchWeapon,
    Pause,
};
inline constexpr std::size_t kTouchControlCount = 11;

struct ControlPlacement {
    glm::vec2 anchor{1.0f, 1.0f}; // (0 left | 0.5 | 1 right, 0 top | 1 bottom) of the HUD
    glm::vec2 offset{0.0f};       // the centre from the anchor, canvas pixels, y down
    glm::vec2 size{96.0f};
    float opacity = 1.0f; // 0 is invisible (still there to touch)
};

struct TouchControlInfo {
    TouchControl id;
    std::string_view name;    // the HUD object's name and the layout text's key
    std::string_view caption; // as the editor names it
    ControlPlacement defaults;
};

inline constexpr std::array<TouchControlInfo, kTouchControlCount> kTouchControls{{
    {TouchControl::Stick, "StickZone", "MOVE STICK", {{0.0f, 1.0f}, {320.0f, -315.0f}, {640.0f, 630.0f}}},
    {TouchControl::Fire, "Fire", "FIRE", {{1.0f, 1.0f}, {-165.0f, -165.0f}, {170.0f, 170.0f}}},
    {TouchControl::FireLeft, "FireLeft", "LEFT FIRE", {{0.0f, 1.0f}, {110.0f, -420.0f}, {120.0f, 120.0f}}},
    {TouchControl::Zoom, "Zoom", "ZOOM", {{1.0f, 1.0f}, {-205.0f, -345.0f}, {96.0f, 96.0f}}},
    {TouchControl::Reload, "Reload", "RELOAD", {{1.0f, 1.0f}, {-335.0f, -228.0f}, {92.0f, 92.0f}}},
    {TouchControl::Grenade, "Grenade", "GRENADE", {{1.0f, 1.0f}, {-72.0f, -330.0f}, {92.0f, 92.0f}}},
    {TouchControl::Jump, "Jump", "JUMP", {{1.0f, 1.0f}, {-345.0f, -86.0f}, {96.0f, 96.0f}}},
    {TouchControl::Crouch, "Crouch", "CROUCH", {{1.0f, 1.0f}, {-475.0f, -66.0f}, {86.0f, 86.0f}}},
    {TouchControl::Sprint, "Sprint", "SPRINT", {{1.0f, 1.0f}, {-475.0f, -186.0f}, {86.0f, 86.0f}}},
    {TouchControl::SwitchWeapon,
     "SwitchWeapon",
     "SWITCH WEAPON",
     {{1.0f, 1.0f}, {-345.0f, -355.0f}, {86.0f, 86.0f}}},
    {TouchControl::Pause, "Pause", "PAUSE", {{0.5f, 0.0f}, {30.0f, 34.0f}, {64.0f, 64.0f}}},
}};

constexpr const TouchControlInfo& Info(TouchControl control) {
    return kTouchControls[std::size_t(control)];
}

struct TouchLayout {
    static constexpr int kSlots = 3;
    static constexpr float kGrid = 20.0f;

    std::string name;
    std::array<ControlPlacement, kTouchControlCount> controls{};

    // The default layout, named "LAYOUT n" for slot n.
    static TouchLayout Default(int slot);
    // The default mirrored left to right: the stick on the right, the fire button on the left.
    static TouchLayout LeftHanded(int slot);

    ControlPlacement& operator[](TouchControl c) { return controls[std::size_t(c)]; }
    const ControlPlacement& operator[](TouchControl c) const { return controls[std::size_t(c)]; }

    // This layout with every control mirrored left to right.
    TouchLayout Mirrored() const;

    std::string ToText() const;
    // The layout in `text`; controls it leaves out keep slot `slot`'s defaults. Text that is not a
    // layout gives the default and says why in `problem` (left empty for good text).
    static TouchLayout FromText(std::string_view text, int slot, std::string* problem = nullptr);
};

// Layout `slot` (1..3) as stored; a stored text that is not a layout is reported on stderr and
// reads as the default. The layout in use is the record's ActiveTouchLayout.
TouchLayout StoredTouchLayout(const PreferenceStore& prefs, int slot);
TouchLayout ActiveTouchLayout(const PreferenceStore& prefs);
// Stores `layout` as layout `slot` and makes it the one in use, in one commit.
void StoreTouchLayout(PreferenceStore& prefs, int slot, const TouchLayout& layout);

// A placement's centre in an area of `area` canvas pixels (origin top left).
glm::vec2 PlacementCentre(const ControlPlacement& placement, glm::vec2 area);
// A placement centred on `centre` of `area`, anchored to the nearest corner, kept inside the area,
// at least `minimumSize` on each side; `grid` > 0 snaps the centre to that grid from the corner.
ControlPlacement PlaceAt(glm::vec2 centre, glm::vec2 size, float opacity, glm::vec2 area, float minimumSize,
                         float grid);

} // namespace s30

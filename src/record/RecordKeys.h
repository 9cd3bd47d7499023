#pragma once
// The player record's keys: for each, its type, the default every read passes and, for the composed
// keys (Stars1.., one per mission, and Weapon1.., one per weapon on sale), how many numbered entries
// it has. This table is the only place a key name or a default is written; PlayerRecord reads and
// writes through it, so two reads of one key can never pass different defaults.
//
// Encodings: texts "On"/"Off" for Music, Sound and the other switches, "Unlocked"/"Locked" for
// weapons; a composed key is the key word followed by the number in decimal, without leading zeros or
// a separator. A float setting carries its range: readers keep the stored value within it.
// The graphics keys (RenderScale, FrameCap) have a default of their own on a touch device, where
// the screen is small and the battery matters; every other key reads one default everywhere.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "campaign/MissionTable.h"
#include "platform/fps/WeaponDefinitions.h"

namespace s30 {

enum class RecordType { Int, Float, Text };

enum class RecordKeyId {
    LevelId,
    UnlockedLevels,
    Stars,
    Gold,
    Cash,
    WeaponId,
    Weapon,
    RateUs,
    Music,
    Sound,
    Sensitivity,
    MouseSensitivity,
    ZoomSensitivity,
    InvertY,
    Fullscreen,
    WindowWidth,
    WindowHeight,
    WindowX,
    WindowY,
    RenderScale,
    FrameCap,
    ActiveTouchLayout,
    TouchLayout,
    StickFloating,
    StickSize,
    StickDeadZone,
    AimSlowDown,
    AimPull,
    AutoFire,
    ControlBindings,
    PadLookSpeed,
    PadDeadZone,
    PadCurve,
    MusicVolume,
    SoundVolume,
    BatterySaver,
    FieldOfView,
    HudScale,
    CameraShake,
    ViewBob,
    // Markers and cues for players who cannot tell red from green or cannot hear the fight.
    ColourBlindMarkers,
    SoundCues,
};

struct RecordKey {
    RecordKeyId id;
    std::string_view name; // the key word; composed keys append their number
    RecordType type;
    int intDefault = 0;
    float floatDefault = 0.0f;
    std::string_view textDefault = {};
    int count = 0;         // numbered entries 1..count; 0 for a plain key
    float floatMin = 0.0f; // a float setting's range; both 0 for a key without one
    float floatMax = 0.0f;
    int touchIntDefault = intDefault; // what a touch device reads instead of the defaults
    float touchFloatDefault = floatDefault;
};

namespace record {

inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";
inline constexpr std::string_view kUnlocked = "Unlocked";
inline constexpr std::string_view kLocked = "Locked";
inline constexpr std::string_view kDefaultLayout = "Default";
inline constexpr std::string_view kAuto = "Auto";

// WindowX and WindowY hold this until the window has been placed by the player.
inline constexpr int kWindowUnplaced = INT32_MIN;

// FrameCap: frames a second at most, 30 or 60, or 0 for none (the display's v-sync still paces a
// desktop window). RenderScale: the 3D view's share of the window's pixels per axis (the HUD is
// always drawn at full size).
inline constexpr std::array<int, 3> kFrameCaps{30, 60, 0};

inline constexpr std::array<RecordKey, 42> kKeys{{
    {RecordKeyId::LevelId, "LevelId", RecordType::Int, 1},
    {RecordKeyId::UnlockedLevels, "UnlockedLevels", RecordType::Int, 1},
    {RecordKeyId::Stars, "Stars", RecordType::Int, 0, 0.0f, {}, kMissionCount},
    {RecordKeyId::Gold, "Gold", RecordType::Int, 0},
    {RecordKeyId::Cash, "Cash", RecordType::Int, 0},
    {RecordKeyId::WeaponId, "WeaponId", RecordType::Int, 1},
    {RecordKeyId::Weapon, "Weapon", RecordType::Text, 0, 0.0f, kLocked, kArmouryWeaponCount},
    {RecordKeyId::RateUs, "RateUs", RecordType::Int, 0},
    {RecordKeyId::Music, "Music", RecordType::Text, 0, 0.0f, kOn},
    {RecordKeyId::Sound, "Sound", RecordType::Text, 0, 0.0f, kOn},
    {RecordKeyId::Sensitivity, "Sensitivity", RecordType::Float, 0, 0.5f},
    // Multiples of the desktop's stock mouse look; the zoom one applies on top while aiming.
    {RecordKeyId::MouseSensitivity, "MouseSensitivity", RecordType::Float, 0, 1.0f, {}, 0, 0.1f, 3.0f},
    {RecordKeyId::ZoomSensitivity, "ZoomSensitivity", RecordType::Float, 0, 1.0f, {}, 0, 0.1f, 2.0f},
    {RecordKeyId::InvertY, "InvertY", RecordType::Text, 0, 0.0f, kOff},
    {RecordKeyId::Fullscreen, "Fullscreen", RecordType::Text, 0, 0.0f, kOff},
    // The desktop window as it was left, in screen pixels (not while fullscreen).
    {RecordKeyId::WindowWidth, "WindowWidth", RecordType::Int, 1280},
    {RecordKeyId::WindowHeight, "WindowHeight", RecordType::Int, 720},
    {RecordKeyId::WindowX, "WindowX", RecordType::Int, kWindowUnplaced},
    {RecordKeyId::WindowY, "WindowY", RecordType::Int, kWindowUnplaced},
    {RecordKeyId::RenderScale, "RenderScale", RecordType::Float, 0, 1.0f, {}, 0, 0.5f, 1.0f, 0, 0.75f},
    {RecordKeyId::FrameCap, "FrameCap", RecordType::Int, 0, 0.0f, {}, 0, 0.0f, 0.0f, 60},
    // The touch layout in use (1..3) and the three layouts as JSON texts ("Default": the default).
    {RecordKeyId::ActiveTouchLayout, "ActiveTouchLayout", RecordType::Int, 1},
    {RecordKeyId::TouchLayout, "TouchLayout", RecordType::Text, 0, 0.0f, kDefaultLayout, 3},
    {RecordKeyId::StickFloating, "StickFloating", RecordType::Text, 0, 0.0f, kOn},
    // The stick's radius as a multiple of the standard one, and its dead zone as a share of it.
    {RecordKeyId::StickSize, "StickSize", RecordType::Float, 0, 1.0f, {}, 0, 0.6f, 1.6f},
    {RecordKeyId::StickDeadZone, "StickDeadZone", RecordType::Float, 0, 0.1f, {}, 0, 0.0f, 0.5f},
    // Aim help, each part on or off, or "Auto": on with touch, off with a mouse.
    {RecordKeyId::AimSlowDown, "AimSlowDown", RecordType::Text, 0, 0.0f, kAuto},
    {RecordKeyId::AimPull, "AimPull", RecordType::Text, 0, 0.0f, kAuto},
    {RecordKeyId::AutoFire, "AutoFire", RecordType::Text, 0, 0.0f, kAuto},
    // The player's changes to the controls' keys and buttons (ControlBindings.h); empty: none.
    {RecordKeyId::ControlBindings, "ControlBindings", RecordType::Text, 0, 0.0f, ""},
    // The pad's right stick: degrees a second at full tilt, the round dead zone, the curve's power.
    {RecordKeyId::PadLookSpeed, "PadLookSpeed", RecordType::Float, 0, 120.0f, {}, 0, 30.0f, 360.0f},
    {RecordKeyId::PadDeadZone, "PadDeadZone", RecordType::Float, 0, 0.15f, {}, 0, 0.0f, 0.5f},
    {RecordKeyId::PadCurve, "PadCurve", RecordType::Float, 0, 2.0f, {}, 0, 1.0f, 3.0f},
    // The music's and the effects' own volumes; "Music" and "Sound" still switch each on or off.
    {RecordKeyId::MusicVolume, "MusicVolume", RecordType::Float, 0, 1.0f, {}, 0, 0.0f, 1.0f},
    {RecordKeyId::SoundVolume, "SoundVolume", RecordType::Float, 0, 1.0f, {}, 0, 0.0f, 1.0f},
    // Frames, render scale and effects held down while on; RenderScale and FrameCap keep their values.
    {RecordKeyId::BatterySaver, "BatterySaver", RecordType::Text, 0, 0.0f, kOff},
    // The play camera's vertical field of view in degrees; the zoom magnifies relative to it.
    {RecordKeyId::FieldOfView, "FieldOfView", RecordType::Float, 0, 60.0f, {}, 0, 50.0f, 80.0f},
    // The mission HUD's size, a multiple of the standard; at most what a 16:9 screen has room for.
    {RecordKeyId::HudScale, "HudScale", RecordType::Float, 0, 1.0f, {}, 0, 0.75f, 1.25f},
    // The view's kicks and shakes (shots, hits, blasts) and the weapon's walking bob.
    {RecordKeyId::CameraShake, "CameraShake", RecordType::Text, 0, 0.0f, kOn},
    {RecordKeyId::ViewBob, "ViewBob", RecordType::Text, 0, 0.0f, kOn},
    // The HUD's markers in shapes and colours told apart without red and green, and the fight's
    // sounds shown on screen.
    {RecordKeyId::ColourBlindMarkers, "ColourBlindMarkers", RecordType::Text, 0, 0.0f, kOff},
    {RecordKeyId::SoundCues, "SoundCues", RecordType::Text, 0, 0.0f, kOff},
}};

// Looking a key up by indexing the table relies on the rows following the enum's order.
constexpr bool RowsFollowIds() {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (std::size_t(kKeys[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowIds(), "record key rows must follow RecordKeyId order");

constexpr const RecordKey& Key(RecordKeyId id) {
    return kKeys[std::size_t(id)];
}

constexpr bool HasRange(const RecordKey& key) {
    return key.floatMin < key.floatMax;
}

} // namespace record

} // namespace s30

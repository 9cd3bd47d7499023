#pragma once
// Typed access to the player record in the preference store. Every screen reads and writes the
// record only through these functions, which take each key's name and default from RecordKeys.h.
// Nothing is cached: each read goes to the store, each write happens at once.
//
// Numbered keys (Stars n, Weapon n) accept n from 1 to the key's count; any other n names no entry,
// so it reads the default and a write is ignored (the store never grows keys the game cannot use).
// Adding to a balance saturates at the 32-bit limits instead of wrapping round.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "campaign/MissionNumber.h"
#include "record/RecordKeys.h"

namespace s30 {

class PreferenceStore;

class PlayerRecord {
public:
    // The stored name of a key: the key word, plus the number for a numbered key ("Stars7").
    static std::string KeyName(RecordKeyId id, int number = 0);

    // The chosen mission; nothing when the stored number names no mission.
    static std::optional<MissionNumber> LevelId(const PreferenceStore& prefs);
    static void SetLevelId(PreferenceStore& prefs, MissionNumber _levelId);

    static int UnlockedLevels(const PreferenceStore& prefs);
    static void SetUnlockedLevels(PreferenceStore& prefs, int value);
    // The highest unlocked mission as the game offers it for a stored UnlockedLevels: below 1
    // counts as 1, and once every mission is won (31 or more) the last one stays offered.
    static int OfferedMission(int unlockedLevels);

    static int Stars(const PreferenceStore& prefs, int mission);
    static void SetStars(PreferenceStore& prefs, int mission, int stars);
    // The stored star counts of every mission added up as they stand, as the selection screen
    // shows before "/90"; 64-bit, so no record can overflow it.
    static int64_t StarTotal(const PreferenceStore& prefs);

    static int Gold(const PreferenceStore& prefs);
    static void SetGold(PreferenceStore& prefs, int gold);
    // Stores Gold + amount, kept within the 32-bit range; returns what was stored.
    static int AddGold(PreferenceStore& prefs, int amount);

    static int Cash(const PreferenceStore& prefs);
    static void SetCash(PreferenceStore& prefs, int cash);
    static int AddCash(PreferenceStore& prefs, int amount);

    static int WeaponId(const PreferenceStore& prefs);
    static void SetWeaponId(PreferenceStore& prefs, int _weaponId);

    // The stored text of Weapon n ("Locked" when absent); owned only when it is exactly "Unlocked".
    static std::string WeaponState(const PreferenceStore& prefs, int weapon);
    static bool WeaponOwned(const PreferenceStore& prefs, int weapon);
    static void UnlockWeapon(PreferenceStore& prefs, int weapon);

    // 0 while the rating prompt is offered; anything else counts as rated.
    static int RateUs(const PreferenceStore& prefs);
    static bool Rated(const PreferenceStore& prefs) { return RateUs(prefs) != 0; }
    static void SetRateUs(PreferenceStore& prefs, int value);

    static std::string Music(const PreferenceStore& prefs);
    static void SetMusic(PreferenceStore& prefs, const std::string& value);
    static std::string Sound(const PreferenceStore& prefs);
    static void SetSound(PreferenceStore& prefs, const std::string& value);
    // Sound effects play only while Sound is exactly "On".
    static bool SoundOn(const PreferenceStore& prefs);

    static float Sensitivity(const PreferenceStore& prefs);
    static void SetSensitivity(PreferenceStore& prefs, float value);

    // A float setting with a range (MouseSensitivity, ZoomSensitivity ...): the stored value kept
    // within the key's range; absent or not a number reads the default. The write stores the value
    // kept within the range too, so the record never holds what the game would not use.
    // `touch`: a touch device, which reads the key's touch default.
    static float FloatSetting(const PreferenceStore& prefs, RecordKeyId id, bool touch = false);
    static void SetFloatSetting(PreferenceStore& prefs, RecordKeyId id, float value);
    // An int setting as stored (the touch default on a touch device), and its write.
    static int IntSetting(const PreferenceStore& prefs, RecordKeyId id, bool touch = false);
    static void SetIntSetting(PreferenceStore& prefs, RecordKeyId id, int value);
    // An on/off setting (InvertY ...): on only when the stored text is "On", off when it is "Off";
    // any other text counts as the key's default.
    static bool SwitchSetting(const PreferenceStore& prefs, RecordKeyId id);
    // The same for a key whose default is "Auto": then any text but "On" and "Off" reads `touch`,
    // whether the player is on a touch screen.
    static bool SwitchSetting(const PreferenceStore& prefs, RecordKeyId id, bool touch);
    static void SetSwitchSetting(PreferenceStore& prefs, RecordKeyId id, bool on);
    // The window fills the screen: the switch setting Fullscreen.
    static bool Fullscreen(const PreferenceStore& prefs);
    static void SetFullscreen(PreferenceStore& prefs, bool on);

    // The desktop window's size and top-left corner as it was left; no corner until it has one.
    struct WindowPlace {
        int width = 1280;
        int height = 720;
        std::optional<std::pair<int, int>> corner;
    };
    static WindowPlace Window(const PreferenceStore& prefs);
    // One commit for the four keys.
    static void SetWindow(PreferenceStore& prefs, const WindowPlace& place);
    // The touch layout in use, 1 to 3 (anything else reads 1), and the stored text of layout n
    // (n from 1 to 3; "Default" when none was saved).
    static int ActiveTouchLayout(const PreferenceStore& prefs);
    static void SetActiveTouchLayout(PreferenceStore& prefs, int slot);
    static std::string TouchLayoutText(const PreferenceStore& prefs, int slot);
    static void SetTouchLayoutText(PreferenceStore& prefs, int slot, const std::string& text);

    // The graphics settings; a touch device reads its own defaults. RenderScale is kept within
    // 0.5..1; a FrameCap other than 30, 60 or 0 reads the default.
    static float RenderScale(const PreferenceStore& prefs, bool touchDevice);
    static void SetRenderScale(PreferenceStore& prefs, float value);
    static int FrameCap(const PreferenceStore& prefs, bool touchDevice);
    static void SetFrameCap(PreferenceStore& prefs, int value);

    // The controls' bindings as stored (ControlBindings.h reads the text); empty when none changed.
    static std::string ControlBindings(const PreferenceStore& prefs);
    static void SetControlBindings(PreferenceStore& prefs, const std::string& value);

    // a + b kept within [INT32_MIN, INT32_MAX].
    static int32_t SaturatingAdd(int32_t a, int32_t b);
};

} // namespace s30

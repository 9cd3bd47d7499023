/*
 * Turns typed questions about the player's progress and settings into reads and writes of the
 * preference store. A RecordKeyId selects an entry of the key table, which supplies the stored
 * name, the defaults, any range and the count of numbered copies. The file-local helpers check the
 * number before they touch the store; the float, integer-setting and frame-cap readers look their
 * key up by name directly. Nothing is cached, so each read reflects the store as it is, and
 * repairs made while reading are not written back.
 */
#include "record/PlayerRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/prefs/PrefTransaction.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

namespace {

// A key with count 0 is unnumbered and accepts only 0. Otherwise numbers start at 1: with count 3,
// the numbers 1 to 3 pass, while 0 and 4 are refused.
bool InRange(const RecordKey& key, int number) {
    return key.count == 0 ? number == 0 : number >= 1 && number <= key.count;
}

int ReadInt(const PreferenceStore& prefs, RecordKeyId id, int number = 0) {
    const RecordKey& key = record::Key(id);
    // A number outside the key's range reads as the default, so it never forms the name of an
    // unrelated entry.
    if (!InRange(key, number)) {
        return key.intDefault;
    }
    return prefs.GetInt(PlayerRecord::KeyName(id, number), key.intDefault);
}

void WriteInt(PreferenceStore& prefs, RecordKeyId id, int value, int number = 0) {
    // A write with a bad number is dropped silently; callers get no sign of it.
    if (InRange(record::Key(id), number)) {
        prefs.SetInt(PlayerRecord::KeyName(id, number), value);
    }
}

std::string ReadText(const PreferenceStore& prefs, RecordKeyId id, int number = 0) {
    const RecordKey& key = record::Key(id);
    if (!InRange(key, number)) {
        return std::string(key.textDefault);
    }
    return prefs.GetString(PlayerRecord::KeyName(id, number), key.textDefault);
}

void WriteText(PreferenceStore& prefs, RecordKeyId id, std::string_view value, int number = 0) {
    if (InRange(record::Key(id), number)) {
        prefs.SetString(PlayerRecord::KeyName(id, number), value);
    }
}

} // namespace

// Appends the number in decimal with no separator, so a key K with number 3 is stored as K3, and 0
// gives the bare name. The range is not checked here; the helpers above do that.
std::string PlayerRecord::KeyName(RecordKeyId id, int number) {
    std::string name(record::Key(id).name);
    if (number != 0) {
        name += std::to_string(number);
    }
    return name;
}

int32_t PlayerRecord::SaturatingAdd(int32_t a, int32_t b) {
    // Added in 64 bits, because overflow of a signed 32-bit sum is undefined. 2147483600 + 500
    // therefore gives 2147483647 instead of wrapping to a negative balance.
    const int64_t sum = int64_t(a) + int64_t(b);
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return int32_t(sum);
}

std::optional<MissionNumber> PlayerRecord::LevelId(const PreferenceStore& prefs) {
    // The stored integer may name no mission, so callers must handle an empty result.
    return MissionNumber::From(ReadInt(prefs, RecordKeyId::LevelId));
}
void PlayerRecord::SetLevelId(PreferenceStore& prefs, MissionNumber _levelId) {
    WriteInt(prefs, RecordKeyId::LevelId, _levelId.value());
}

int PlayerRecord::UnlockedLevels(const PreferenceStore& prefs) {
    return ReadInt(prefs, RecordKeyId::UnlockedLevels);
}
void PlayerRecord::SetUnlockedLevels(PreferenceStore& prefs, int value) {
    WriteInt(prefs, RecordKeyId::UnlockedLevels, value);
}
int PlayerRecord::OfferedMission(int unlockedLevels) {
    // The stored count itself is returned raw by UnlockedLevels; this brings it into the range of
    // real missions, so a count past the last one offers the last.
    return std::clamp(unlockedLevels, MissionNumber::kFirst, MissionNumber::kLast);
}

int PlayerRecord::Stars(const PreferenceStore& prefs, int mission) {
    // The mission is the key's number, so one outside the key's range reads the default here and
    // writes nothing in SetStars.
    return ReadInt(prefs, RecordKeyId::Stars, mission);
}
void PlayerRecord::SetStars(PreferenceStore& prefs, int mission, int stars) {
    WriteInt(prefs, RecordKeyId::Stars, stars, mission);
}
int64_t PlayerRecord::StarTotal(const PreferenceStore& prefs) {
    // Star values are not bounded when read, so the sum is kept in 64 bits, where adding up 32-bit
    // values cannot overflow.
    int64_t total = 0;
    for (int mission = MissionNumber::kFirst; mission <= MissionNumber::kLast; ++mission) {
        total += Stars(prefs, mission);
    }
    return total;
}

int PlayerRecord::Gold(const PreferenceStore& prefs) {
    return ReadInt(prefs, RecordKeyId::Gold);
}
void PlayerRecord::SetGold(PreferenceStore& prefs, int gold) {
    WriteInt(prefs, RecordKeyId::Gold, gold);
}
int PlayerRecord::AddGold(PreferenceStore& prefs, int amount) {
    // A negative amount subtracts, and the limits are those of a 32-bit integer, not 0. The value
    // returned is the one handed to SetGold.
    const int value = SaturatingAdd(Gold(prefs), amount);
    SetGold(prefs, value);
    return value;
}

int PlayerRecord::Cash(const PreferenceStore& prefs) {
    return ReadInt(prefs, RecordKeyId::Cash);
}
void PlayerRecord::SetCash(PreferenceStore& prefs, int cash) {
    WriteInt(prefs, RecordKeyId::Cash, cash);
}
int PlayerRecord::AddCash(PreferenceStore& prefs, int amount) {
    const int value = SaturatingAdd(Cash(prefs), amount);
    SetCash(prefs, value);
    return value;
}

int PlayerRecord::WeaponId(const PreferenceStore& prefs) {
    return ReadInt(prefs, RecordKeyId::WeaponId);
}
void PlayerRecord::SetWeaponId(PreferenceStore& prefs, int _weaponId) {
    WriteInt(prefs, RecordKeyId::WeaponId, _weaponId);
}

std::string PlayerRecord::WeaponState(const PreferenceStore& prefs, int weapon) {
    return ReadText(prefs, RecordKeyId::Weapon, weapon);
}
bool PlayerRecord::WeaponOwned(const PreferenceStore& prefs, int weapon) {
    // An exact text comparison: anything but kUnlocked counts as not owned, and a weapon number
    // outside the range is judged by the key's default.
    return WeaponState(prefs, weapon) == record::kUnlocked;
}
void PlayerRecord::UnlockWeapon(PreferenceStore& prefs, int weapon) {
    WriteText(prefs, RecordKeyId::Weapon, record::kUnlocked, weapon);
}

int PlayerRecord::RateUs(const PreferenceStore& prefs) {
    return ReadInt(prefs, RecordKeyId::RateUs);
}
void PlayerRecord::SetRateUs(PreferenceStore& prefs, int value) {
    WriteInt(prefs, RecordKeyId::RateUs, value);
}

std::string PlayerRecord::Music(const PreferenceStore& prefs) {
    return ReadText(prefs, RecordKeyId::Music);
}
void PlayerRecord::SetMusic(PreferenceStore& prefs, const std::string& value) {
    WriteText(prefs, RecordKeyId::Music, value);
}
std::string PlayerRecord::ControlBindings(const PreferenceStore& prefs) {
    return ReadText(prefs, RecordKeyId::ControlBindings);
}
void PlayerRecord::SetControlBindings(PreferenceStore& prefs, const std::string& value) {
    WriteText(prefs, RecordKeyId::ControlBindings, value);
}
std::string PlayerRecord::Sound(const PreferenceStore& prefs) {
    return ReadText(prefs, RecordKeyId::Sound);
}
void PlayerRecord::SetSound(PreferenceStore& prefs, const std::string& value) {
    WriteText(prefs, RecordKeyId::Sound, value);
}
bool PlayerRecord::SoundOn(const PreferenceStore& prefs) {
    // Only the exact text kOn counts. Other text means off here, whereas SwitchSetting falls back
    // to the key's default.
    return Sound(prefs) == record::kOn;
}

float PlayerRecord::Sensitivity(const PreferenceStore& prefs) {
    const RecordKey& key = record::Key(RecordKeyId::Sensitivity);
    // Returned as stored; the range handling of FloatSetting does not apply here.
    return prefs.GetFloat(key.name, key.floatDefault);
}
void PlayerRecord::SetSensitivity(PreferenceStore& prefs, float value) {
    prefs.SetFloat(record::Key(RecordKeyId::Sensitivity).name, value);
}

float PlayerRecord::FloatSetting(const PreferenceStore& prefs, RecordKeyId id, bool touch) {
    const RecordKey& key = record::Key(id);
    const float fallback = touch ? key.touchFloatDefault : key.floatDefault;
    const float stored = prefs.GetFloat(key.name, fallback);
    // Tested before the clamp, because every comparison with NaN is false and std::clamp would
    // pass it through.
    if (std::isnan(stored)) {
        return fallback;
    }
    // A stored value outside the range is read as the nearest bound. Keys without a range return
    // it unchanged.
    return record::HasRange(key) ? std::clamp(stored, key.floatMin, key.floatMax) : stored;
}
void PlayerRecord::SetFloatSetting(PreferenceStore& prefs, RecordKeyId id, float value) {
    const RecordKey& key = record::Key(id);
    // NaN leaves the earlier setting in place, while a number outside the range is stored as the
    // nearest bound.
    if (std::isnan(value)) {
        return;
    }
    prefs.SetFloat(key.name, record::HasRange(key) ? std::clamp(value, key.floatMin, key.floatMax) : value);
}

int PlayerRecord::ActiveTouchLayout(const PreferenceStore& prefs) {
    const int slot = ReadInt(prefs, RecordKeyId::ActiveTouchLayout);
    // Checked against the number of layouts, not against this key's own count, so the result is a
    // usable slot for TouchLayoutText; anything else falls back to slot 1.
    return slot >= 1 && slot <= record::Key(RecordKeyId::TouchLayout).count ? slot : 1;
}
void PlayerRecord::SetActiveTouchLayout(PreferenceStore& prefs, int slot) {
    // An invalid slot is ignored, so the previous choice stands.
    if (slot >= 1 && slot <= record::Key(RecordKeyId::TouchLayout).count) {
        WriteInt(prefs, RecordKeyId::ActiveTouchLayout, slot);
    }
}
std::string PlayerRecord::TouchLayoutText(const PreferenceStore& prefs, int slot) {
    return ReadText(prefs, RecordKeyId::TouchLayout, slot);
}
void PlayerRecord::SetTouchLayoutText(PreferenceStore& prefs, int slot, const std::string& text) {
    WriteText(prefs, RecordKeyId::TouchLayout, text, slot);
}

int PlayerRecord::IntSetting(const PreferenceStore& prefs, RecordKeyId id, bool touch) {
    const RecordKey& key = record::Key(id);
    // The default depends on the device and is not stored, so an unset key can answer differently
    // for touch and non-touch callers.
    return prefs.GetInt(key.name, touch ? key.touchIntDefault : key.intDefault);
}
void PlayerRecord::SetIntSetting(PreferenceStore& prefs, RecordKeyId id, int value) {
    WriteInt(prefs, id, value);
}

bool PlayerRecord::SwitchSetting(const PreferenceStore& prefs, RecordKeyId id) {
    // With touch false, a key whose default is kAuto resolves to off.
    return SwitchSetting(prefs, id, false);
}
bool PlayerRecord::SwitchSetting(const PreferenceStore& prefs, RecordKeyId id, bool touch) {
    const RecordKey& key = record::Key(id);
    const std::string stored = ReadText(prefs, id);
    // A stored on or off decides. ReadText already supplies the default for an unset key, so the
    // line after this block is reached only for kAuto or unknown text.
    if (stored == record::kOn || stored == record::kOff) {
        return stored == record::kOn;
    }
    // An automatic default follows the device: on with touch, off without.
    return key.textDefault == record::kAuto ? touch : key.textDefault == record::kOn;
}
void PlayerRecord::SetSwitchSetting(PreferenceStore& prefs, RecordKeyId id, bool on) {
    // Stores an explicit on or off, after which an automatic default no longer has a say.
    WriteText(prefs, id, on ? record::kOn : record::kOff);
}

bool PlayerRecord::Fullscreen(const PreferenceStore& prefs) {
    return SwitchSetting(prefs, RecordKeyId::Fullscreen);
}
void PlayerRecord::SetFullscreen(PreferenceStore& prefs, bool on) {
    SetSwitchSetting(prefs, RecordKeyId::Fullscreen, on);
}

PlayerRecord::WindowPlace PlayerRecord::Window(const PreferenceStore& prefs) {
    WindowPlace place;
    place.width = ReadInt(prefs, RecordKeyId::WindowWidth);
    place.height = ReadInt(prefs, RecordKeyId::WindowHeight);
    const int x = ReadInt(prefs, RecordKeyId::WindowX);
    const int y = ReadInt(prefs, RecordKeyId::WindowY);
    // The corner needs both coordinates; if either holds the unplaced marker it stays empty, so
    // the marker is never used as a position.
    if (x != record::kWindowUnplaced && y != record::kWindowUnplaced) {
        place.corner = std::make_pair(x, y);
    }
    return place;
}

void PlayerRecord::SetWindow(PreferenceStore& prefs, const WindowPlace& place) {
    // A named object that lives to the end of the function, so all four writes fall inside one
    // transaction; an unnamed temporary would end before the first.
    const PrefTransaction transaction(prefs);
    WriteInt(prefs, RecordKeyId::WindowWidth, place.width);
    WriteInt(prefs, RecordKeyId::WindowHeight, place.height);
    // A place without a corner writes the marker to both coordinates, which also clears a corner
    // saved earlier.
    WriteInt(prefs, RecordKeyId::WindowX, place.corner ? place.corner->first : record::kWindowUnplaced);
    WriteInt(prefs, RecordKeyId::WindowY, place.corner ? place.corner->second : record::kWindowUnplaced);
}

float PlayerRecord::RenderScale(const PreferenceStore& prefs, bool touchDevice) {
    return FloatSetting(prefs, RecordKeyId::RenderScale, touchDevice);
}
void PlayerRecord::SetRenderScale(PreferenceStore& prefs, float value) {
    SetFloatSetting(prefs, RecordKeyId::RenderScale, value);
}

int PlayerRecord::FrameCap(const PreferenceStore& prefs, bool touchDevice) {
    const RecordKey& key = record::Key(RecordKeyId::FrameCap);
    const int fallback = touchDevice ? key.touchIntDefault : key.intDefault;
    const int stored = prefs.GetInt(key.name, fallback);
    const auto& caps = record::kFrameCaps;
    // Only listed caps are accepted. Any other stored number gives the device's default, not the
    // nearest cap.
    return std::find(caps.begin(), caps.end(), stored) != caps.end() ? stored : fallback;
}
void PlayerRecord::SetFrameCap(PreferenceStore& prefs, int value) {
    // Stored without a check, since FrameCap checks the value against the list on each read.
    prefs.SetInt(record::Key(RecordKeyId::FrameCap).name, value);
}

} // namespace s30

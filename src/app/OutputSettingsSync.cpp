/*
 * Copies the stored volumes and particle share to the audio and effects on every poll. It keeps no
 * previous values to compare, so a changed setting needs no notification.
 */
#include "app/OutputSettingsSync.h"

#include "platform/audio/AudioSystem.h"
#include "platform/render/scene/Effects.h"
#include "record/GraphicsSettings.h"
#include "record/PlayerRecord.h"

namespace s30 {

OutputSettingsSync::OutputSettingsSync(const PreferenceStore& p, AudioSystem* a, Effects* e)
    : EngineSubsystem(FrameSlot::Audio), prefs(p), audio(a), effects(e) {}

void OutputSettingsSync::PollEvents(double /*unscaledDelta*/) {
    Apply();
}

// Needs no earlier poll, and repeating it with unchanged settings just sets the same values again.
void OutputSettingsSync::Apply() {
    if (audio) {
        audio->SetGroupGain(AudioGroup::Music, PlayerRecord::FloatSetting(prefs, RecordKeyId::MusicVolume));
        audio->SetGroupGain(AudioGroup::Effects, PlayerRecord::FloatSetting(prefs, RecordKeyId::SoundVolume));
    }
    if (effects) {
        // The share does not depend on the device, only on the saver.
        effects->SetParticleShare(GraphicsSettings::Read(prefs, false).effectsShare);
    }
}

} // namespace s30

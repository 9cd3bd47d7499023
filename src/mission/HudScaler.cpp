#include "mission/HudScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "record/PlayerRecord.h"

namespace s30 {

void HudScaler::Add(RectTransform& part, bool placed) {
    parts.push_back({&part, part.anchoredPosition / scale, placed});
    Part& added = parts.back();
    added.rect->gameObject().transform.localScale.x = scale;
    added.rect->gameObject().transform.localScale.y = scale;
}

float HudScaler::Stored(const Engine& engine) {
    const PreferenceStore* prefs = engine.Get<PreferenceStore>();
    return prefs ? PlayerRecord::FloatSetting(*prefs, RecordKeyId::HudScale)
                 : record::Key(RecordKeyId::HudScale).floatDefault;
}

void HudScaler::Update() {
    const float stored = Stored(engine());
    if (stored != scale) {
        Apply(stored);
    }
}

void HudScaler::Apply(float value) {
    const RecordKey& key = record::Key(RecordKeyId::HudScale);
    scale = std::isfinite(value) ? std::clamp(value, key.floatMin, key.floatMax) : key.floatDefault;
    for (Part& part : parts) {
        part.rect->gameObject().transform.localScale.x = scale;
        part.rect->gameObject().transform.localScale.y = scale;
        if (part.placed) {
            part.rect->anchoredPosition = part.basePosition * scale;
        }
    }
}

} // namespace s30

/*
 * Scales HUD parts and moves them to match. Each way of adding a part stores its unscaled offset
 * and applies the current scale at once; Update re-applies everything when the stored scale
 * changes, and otherwise re-places only parts whose parent has changed size. Place works from the
 * stored offset, so repeated scaling does not build up. Parts are held by raw pointer and must
 * stay alive while the scaler runs.
 */
#include "mission/HudScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {
glm::vec2 ParentSize(const RectTransform& rect) {
    const UiRect area = ParentArea(rect.gameObject()).rect;
    return {area.width, area.height};
}
} // namespace

glm::vec2 ScaledPlace(glm::vec2 anchor, glm::vec2 offset, const HudPivot& pivot, glm::vec2 parentSize,
                      float scale) {
    // With a 1000 by 500 parent, anchor and pivot (1, 0), offset (-100, 40) and scale 1.5, the
    // place (900, 40) moves to (850, 60), returned as the offset (-150, 60).
    const glm::vec2 place = anchor * parentSize + offset;
    const glm::vec2 centre = pivot.anchor * parentSize + pivot.offset;
    return centre + (place - centre) * scale - anchor * parentSize;
}

void HudScaler::Add(RectTransform& part) {
    Add(part, HudPivot{part.anchorMin, {0.0f, 0.0f}});
}

void HudScaler::Add(RectTransform& part, const HudPivot& pivot) {
    parts.push_back({&part, part.anchoredPosition, pivot, true});
    Place(parts.back());
}

void HudScaler::AddSizeOnly(RectTransform& part) {
    parts.push_back({&part, part.anchoredPosition, {}, false});
    Place(parts.back());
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
        return;
    }
    for (Part& part : parts) {
        if (part.placed && ParentSize(*part.rect) != part.parentSize) {
            Place(part);
        }
    }
}

void HudScaler::Apply(float value) {
    const RecordKey& key = record::Key(RecordKeyId::HudScale);
    // std::clamp would let NaN through, so a non-finite value takes the default instead.
    scale = std::isfinite(value) ? std::clamp(value, key.floatMin, key.floatMax) : key.floatDefault;
    for (Part& part : parts) {
        Place(part);
    }
}

void HudScaler::Place(Part& part) {
    part.rect->gameObject().transform.localScale.x = scale;
    part.rect->gameObject().transform.localScale.y = scale;
    if (part.placed) {
        // Remembered so that Update can tell when the parent is resized.
        part.parentSize = ParentSize(*part.rect);
        part.rect->anchoredPosition =
            ScaledPlace(part.rect->anchorMin, part.baseOffset, part.pivot, part.parentSize, scale);
    }
}

} // namespace s30

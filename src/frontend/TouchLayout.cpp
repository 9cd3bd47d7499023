/*
 * Builds touch layouts, converts them to and from JSON text, and reads and writes them through the
 * player record. Reading starts from a complete default layout and overwrites only the fields that
 * the text supplies in usable form, so callers get a placement for every control. The geometry
 * helpers at the end convert between a control's centre in an area and its stored anchor and
 * offset.
 */
#include "frontend/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/prefs/PrefTransaction.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

using Json = nlohmann::json;

// A grid of zero or less turns snapping off and also avoids a division by zero. With a grid of 20,
// 47 becomes 2.35 steps, rounds to 2 and gives 40.
float Snap(float value, float grid) {
    return grid > 0.0f ? std::round(value / grid) * grid : value;
}

// A finite number from `object[key]`, or `fallback`.
float Number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return fallback;
    }
    const float value = it->get<float>();
    return std::isfinite(value) ? value : fallback;
}

} // namespace

TouchLayout TouchLayout::Default(int slot) {
    TouchLayout layout;
    layout.name = "LAYOUT " + std::to_string(slot);
    for (const TouchControlInfo& info : kTouchControls) {
        layout[info.id] = info.defaults;
    }
    return layout;
}

// The name is set after mirroring because Mirrored copies it from the default. The slot therefore
// has no effect on the result.
TouchLayout TouchLayout::LeftHanded(int slot) {
    TouchLayout layout = Default(slot).Mirrored();
    layout.name = "LEFT-HANDED";
    return layout;
}

TouchLayout TouchLayout::Mirrored() const {
    TouchLayout mirrored = *this;
    for (ControlPlacement& placement : mirrored.controls) {
        placement.anchor.x = 1.0f - placement.anchor.x;
        placement.offset.x = -placement.offset.x;
    }
    return mirrored;
}

std::string TouchLayout::ToText() const {
    Json controlsJson = Json::object();
    for (const TouchControlInfo& info : kTouchControls) {
        const ControlPlacement& p = (*this)[info.id];
        // The JSON library turns a braced list of pairs that each begin with a string into an
        // object, so these keys must match the ones FromText looks up.
        controlsJson[std::string(info.name)] = {{"ax", p.anchor.x},    {"ay", p.anchor.y}, {"x", p.offset.x},
                                                {"y", p.offset.y},     {"w", p.size.x},    {"h", p.size.y},
                                                {"opacity", p.opacity}};
    }
    return Json{{"name", name}, {"controls", controlsJson}}.dump();
}

TouchLayout TouchLayout::FromText(std::string_view text, int slot, std::string* problem) {
    TouchLayout layout = Default(slot);
    if (problem) {
        problem->clear();
    }
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (problem) {
            *problem = "not a JSON object";
        }
        return layout;
    }
    if (const auto name = parsed.find("name"); name != parsed.end() && name->is_string()) {
        layout.name = name->get<std::string>().substr(0, 24);
    }
    const auto controlsJson = parsed.find("controls");
    // The name read above is kept here, and problem stays empty: a missing control table is not
    // reported as an error.
    if (controlsJson == parsed.end() || !controlsJson->is_object()) {
        return layout;
    }
    for (const TouchControlInfo& info : kTouchControls) {
        // Lookup goes from the known controls to the text, so unknown keys in the text are
        // ignored.
        const auto entry = controlsJson->find(std::string(info.name));
        if (entry == controlsJson->end() || !entry->is_object()) {
            continue;
        }
        ControlPlacement& p = layout[info.id];
        // Anchors are the HUD's edges or its middle; anything else is the nearest of them.
        p.anchor.x = std::round(std::clamp(Number(*entry, "ax", p.anchor.x), 0.0f, 1.0f) * 2.0f) / 2.0f;
        // For example 0.2 becomes 0, 0.3 becomes 0.5 and 0.75 becomes 1, as ties round upwards
        // here.
        p.anchor.y = std::round(std::clamp(Number(*entry, "ay", p.anchor.y), 0.0f, 1.0f) * 2.0f) / 2.0f;
        p.offset = {Number(*entry, "x", p.offset.x), Number(*entry, "y", p.offset.y)};
        p.size = {std::max(1.0f, Number(*entry, "w", p.size.x)),
                  std::max(1.0f, Number(*entry, "h", p.size.y))};
        p.opacity = std::clamp(Number(*entry, "opacity", p.opacity), 0.0f, 1.0f);
    }
    return layout;
}

TouchLayout StoredTouchLayout(const PreferenceStore& prefs, int slot) {
    const std::string text = PlayerRecord::TouchLayoutText(prefs, slot);
    // The default marker never reaches the parser, so it causes no warning.
    if (text == record::kDefaultLayout) {
        return TouchLayout::Default(slot);
    }
    std::string problem;
    TouchLayout layout = TouchLayout::FromText(text, slot, &problem);
    if (!problem.empty()) {
        std::cerr << "strike30: record: " << PlayerRecord::KeyName(RecordKeyId::TouchLayout, slot) << ": "
                  << problem << "; the default layout is used\n";
    }
    return layout;
}

TouchLayout ActiveTouchLayout(const PreferenceStore& prefs) {
    return StoredTouchLayout(prefs, PlayerRecord::ActiveTouchLayout(prefs));
}

void StoreTouchLayout(PreferenceStore& prefs, int slot, const TouchLayout& layout) {
    // Opened before both writes so that the layout text and the active slot are committed
    // together.
    PrefTransaction transaction(prefs);
    PlayerRecord::SetTouchLayoutText(prefs, slot, layout.ToText());
    PlayerRecord::SetActiveTouchLayout(prefs, slot);
}

glm::vec2 PlacementCentre(const ControlPlacement& placement, glm::vec2 area) {
    return placement.anchor * area + placement.offset;
}

// The size is settled first because the range allowed for the centre depends on half of it. In a
// 1280 by 630 area with a grid of 20, a 96 pixel control centred on (1093, 417) is anchored bottom
// right with offset (-187, -213), which snaps to (-180, -220).
ControlPlacement PlaceAt(glm::vec2 centre, glm::vec2 size, float opacity, glm::vec2 area, float minimumSize,
                         float grid) {
    ControlPlacement placement;
    placement.size = glm::max(size, glm::vec2(minimumSize));
    // The area caps the size, but the minimum wins if the area is smaller than it.
    placement.size = glm::min(placement.size, glm::max(area, glm::vec2(minimumSize)));
    placement.opacity = std::clamp(opacity, 0.0f, 1.0f);
    const glm::vec2 half = placement.size * 0.5f;
    // If the minimum size exceeds the area, area - half drops below half; the inner max keeps the
    // clamp range valid and the centre lands on half.
    centre = glm::clamp(centre, half, glm::max(half, area - half));
    // A centre exactly on the middle line goes right or down. The 0.5 anchor is never produced, so
    // Pause trades its top-middle anchor for a corner once it is placed here.
    placement.anchor = {centre.x < area.x * 0.5f ? 0.0f : 1.0f, centre.y < area.y * 0.5f ? 0.0f : 1.0f};
    placement.offset = centre - placement.anchor * area;
    placement.offset = {Snap(placement.offset.x, grid), Snap(placement.offset.y, grid)};
    return placement;
}

} // namespace s30

/*
 * Turns a setting row into the names of its widgets and the words for its value, so screens that
 * share a row read alike.
 */
#include "frontend/SettingRows.h"

#include <cmath>
#include <cstdio>

#include "frontend/FrontendNumbers.h"

namespace s30 {

std::string_view SettingWidgetName(const SettingRow& row) {
    return record::Key(row.key).name;
}

std::string SettingValueTextName(const SettingRow& row) {
    return std::string(SettingWidgetName(row)) + "Text";
}

// Turn and Degrees round to the nearest whole number, so 119.6 reads "120/s"; Times leaves the
// switch for the two-decimal form below, where 1.5 reads "x1.50".
std::string SettingValueText(const SettingRow& row, float value) {
    switch (row.format) {
    case ValueFormat::Percent:
        return FrontendNumbers::PercentText(value);
    case ValueFormat::Turn:
        return std::to_string(int(std::lround(value))) + "/s";
    case ValueFormat::FrameCap:
        return value > 0.0f ? std::to_string(int(value)) + " FPS" : "NO CAP";
    case ValueFormat::Degrees:
        return std::to_string(int(std::lround(value))) + "\u00b0";
    case ValueFormat::Times:
        break;
    }
    char text[32];
    std::snprintf(text, sizeof text, "x%.2f", double(value));
    return text;
}

std::string_view SwitchLabel(bool on) {
    return on ? "ON" : "OFF";
}

} // namespace s30

#pragma once
// The settings split into pages behind a row of tabs, and the rows of kSettingRows on them. The
// settings panel and the mission's settings overlay both carry one; the scene lays the widgets out
// and wires them here. A tab of the page shown is greyed out and marked; each row shows the record
// each time the pages are shown and stores a change the moment it is made.
//
// Commands (the pressed widget's name): "<page>Page" shows that page; a row's slider or on/off
// button by its key's name stores the new value and shows it; "EditLayout" swaps the pages' panel
// for the touch layout editor, which comes back to it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "frontend/SettingRows.h"

namespace s30 {

class Button;
class GameObject;
class PreferenceStore;
class Slider;
class Text;
class TouchLayoutEditor;

class SettingsPages {
public:
    struct Tab {
        Button* button = nullptr;
        GameObject* page = nullptr;
        GameObject* mark = nullptr; // shown beside the tab of the page shown
    };
    struct RowWidgets {
        const SettingRow* row = nullptr;
        Slider* slider = nullptr;    // float rows
        Text* valueText = nullptr;   // float rows
        Button* toggle = nullptr;    // on/off rows
        Text* toggleLabel = nullptr; // on/off rows
    };

    // In kSettingsPages order.
    std::vector<Tab> tabs;
    std::vector<RowWidgets> rows;
    // Whether the player is on a touch screen: an on/off setting left at "Auto" follows it.
    bool touchScreen = false;
    // The panel the pages are on and the editor "EditLayout" opens in its place.
    GameObject* pagesPanel = nullptr;
    TouchLayoutEditor* layoutEditor = nullptr;

    // Shows the page at `index` of kSettingsPages and hides the others; an index past the end does
    // nothing.
    void ShowPage(std::size_t index);
    std::size_t shownPage() const { return shown; }

    // Shows the stored value of every row without writing anything back.
    void ShowStoredRows(const PreferenceStore* prefs);

    // Carries out a page or row command and returns true; any other command does nothing.
    bool PagesCommand(std::string_view command, PreferenceStore* prefs);

private:
    void ShowRow(const RowWidgets& widgets, const PreferenceStore& prefs);
    // An int row's stored choice; anything but one of its choices reads the default.
    int ChoiceSetting(const PreferenceStore& prefs, const SettingRow& row) const;
    std::size_t shown = 0;
};

} // namespace s30

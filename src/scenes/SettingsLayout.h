#pragma once
// The settings pages as the settings panel and the mission's settings overlay both lay them out, on a
// card of kSettingsCardSize: a column of tabs down the left (the page shown is greyed out and marked
// by a bar beside its tab), the page's title and its rows to the right. Music and Sound pairs and the
// touch look slider keep their names ("MusicOn" ... "Sensitivity", "sliderText") and are wired into
// `controls`; the rows of kSettingRows into `pages`, and the touch page's "EditLayout" button.
// Every widget reports to `target`.
#include <glm/glm.hpp>

#include "scenes/Widgets.h"

namespace s30 {

class Button;
class SettingsControls;
class SettingsPages;

namespace widgets {

inline constexpr glm::vec2 kSettingsCardSize{880.0f, 520.0f};

// The bar under the label of an on/off pair's button that marks it as the stored state
// (kChosenMark), laid out off: SettingsControls shows it.
void AddChosenMark(Button& button, const Art& art);

void BuildSettingsPages(GameObject& card, const Art& art, SettingsControls& controls, SettingsPages& pages,
                        ClickReceiver* target);

} // namespace widgets
} // namespace s30

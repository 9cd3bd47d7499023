#pragma once
// What the splash and menu scenes add to the shared widget set: their shades, the menu background
// and the balance bar the six balance screens share, and the gold screen headings.
#include <string>

#include <glm/glm.hpp>

#include "scenes/Widgets.h"

namespace s30 {

class BalanceScreen;
class ClickReceiver;
class GameObject;
class RectTransform;
class Text;

namespace menu {

// The menu builders lay out with the shared widgets as if they were their own.
using namespace widgets;

// The menus' own shades: darker and denser than the mission's, as nothing plays underneath.
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kShade{0.05f, 0.07f, 0.08f, 0.72f};

inline constexpr const char* kMenuBackground = "Graphics/UI/Menu/Background";

// The dusk background of the splash and menu screens, over the whole screen behind the panels.
GameObject& Background(GameObject& canvas, const Art& art);

// The buttons of a balance bar along the top of a screen.
struct BalanceBarButtons {
    bool cross = true; // "Cross" at the left
    std::string crossLabel = "BACK";
    bool getReward = true; // "GetReward": the rewarded video for 500 Cash
    bool get = true;       // "Get": the store
};
// The bar's `gold` and `cash` texts become the screen's; its buttons report to `target`.
void MakeBalanceBar(GameObject& panel, const Art& art, BalanceScreen& screen, ClickReceiver* target,
                    const BalanceBarButtons& buttons);

// A screen heading in gold capitals.
Text& Heading(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
              float fontSize = 40.0f);

} // namespace menu
} // namespace s30

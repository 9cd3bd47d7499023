#pragma once
// Telling the player what happened to their record: while one of its host panels is shown (the
// main menu, the results), the notice panel opens over it with the oldest problem not yet read, in
// words that say what it means for their progress; OK dismisses it, and the next problem waiting,
// if any, follows. Each problem is shown once a run, across scenes.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/prefs/RecordNotices.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GameObject;
class Text;

// The heading and the text of the notice for `problem`.
std::string_view RecordProblemTitle(RecordProblem problem);
std::string_view RecordProblemText(RecordProblem problem);

// Lives on an object that stays active (the canvas); `panel` is the notice it opens and closes.
class RecordNoticeController : public Component, public ClickReceiver {
public:
    GameObject* panel = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
    std::vector<GameObject*> hosts;

    // Every frame: opens the panel when a problem waits and a host is shown.
    void Update() override;
    // "OK": the problem has been read.
    void OnClick(GameObject& pressed) override;

private:
    bool HostShown() const;
};

} // namespace s30

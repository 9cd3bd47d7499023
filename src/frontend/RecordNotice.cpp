/*
 * Shows queued record problems one at a time in a single panel. Update asks RecordNotices for the
 * next problem while the panel is hidden and a host screen is visible, fills in the title and
 * message, and shows the panel. "OK" dismisses the problem and hides the panel, which lets a later
 * Update show another.
 */
#include "frontend/RecordNotice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace s30 {

std::string_view RecordProblemTitle(RecordProblem problem) {
    switch (problem) {
    case RecordProblem::DiskFull:
    case RecordProblem::NotSaved:
        return "PROGRESS NOT SAVED";
    case RecordProblem::Restored:
        return "PROGRESS RESTORED";
    case RecordProblem::StartedAfresh:
        return "NEW RECORD STARTED";
    case RecordProblem::CopyShown:
        return "PROGRESS READ-ONLY";
    }
    // Reached only by a value that matches no enumerator; the title then falls back to the unsaved
    // warning.
    return "PROGRESS NOT SAVED";
}

std::string_view RecordProblemText(RecordProblem problem) {
    switch (problem) {
    case RecordProblem::DiskFull:
        return "Your progress could not be saved: the disk is full.\n"
               "Free some space, or what you win from now on\n"
               "is lost when the game closes.";
    case RecordProblem::NotSaved:
        return "Your progress could not be saved: the record\n"
               "cannot be written. What you win from now on\n"
               "is lost when the game closes.";
    case RecordProblem::Restored:
        return "Your saved progress was damaged, so it was\n"
               "restored from the last good copy. Anything won\n"
               "since that copy was made is missing.";
    case RecordProblem::StartedAfresh:
        return "Your saved progress was damaged and no good copy\n"
               "was left, so a new record was started. The damaged\n"
               "files are kept in the game's data folder.";
    case RecordProblem::CopyShown:
        return "Your saved progress could not be opened, so the\n"
               "last good copy is shown. Nothing you win now\n"
               "can be saved.";
    }
    // Unlike the title, the message has no fallback and stays empty for a value that matches no
    // enumerator.
    return {};
}

void RecordNoticeController::Update() {
    RecordNotices* notices = engine().Get<RecordNotices>();
    // A visible panel blocks the next problem, so a message is not replaced before the player has
    // pressed "OK".
    if (!panel || panel->activeSelf() || !notices || !HostShown()) {
        return;
    }
    // The problem is not dismissed here but in OnClick, once the player has confirmed it.
    const std::optional<RecordProblem> next = notices->Next();
    if (!next) {
        return;
    }
    if (title) {
        title->text = RecordProblemTitle(*next);
    }
    if (message) {
        message->text = RecordProblemText(*next);
    }
    panel->SetActive(true);
}

void RecordNoticeController::OnClick(GameObject& pressed) {
    // Other buttons are ignored, and so is "OK" when no panel is set, so nothing is dismissed that
    // could not have been shown.
    if (pressed.name() != "OK" || !panel) {
        return;
    }
    if (RecordNotices* notices = engine().Get<RecordNotices>()) {
        notices->Dismiss();
    }
    panel->SetActive(false);
}

// One visible host is enough. Null entries are skipped, and an empty list gives false, which holds
// every notice back.
bool RecordNoticeController::HostShown() const {
    for (const GameObject* host : hosts) {
        if (host && host->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

} // namespace s30

#pragma once
// How a finished mission asks the menu scene to open on mission selection: the results screen's
// "Next" sets showLevelSelection, and the first main menu created afterwards reads and clears it.
// It lives for the process (the console shows it as SuccessMenu.showLevelSelection).
namespace s30 {

struct MenuReturn {
    static bool showLevelSelection;
};

} // namespace s30

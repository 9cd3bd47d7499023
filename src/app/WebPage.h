#pragma once
// The WebAssembly build's side of its page: the console entry the page's JavaScript calls
// (Module.s30Console(line) runs one console line and returns what it printed), the streams the
// console of a page run prints into, which that entry hands back, and the page being put away.
#include <ostream>

namespace s30 {

class Console;
class FocusPause;

std::ostream& PageConsoleOutput();
std::ostream& PageConsoleErrors();

// The console the page's entry runs lines on and the pause a hidden page takes, from the start of
// the frame loop.
void OpenPage(Console& console, FocusPause& focus);

} // namespace s30

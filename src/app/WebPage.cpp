#include "app/WebPage.h"

#include <emscripten.h>
#include <sstream>
#include <string>

#include "app/FocusPause.h"
#include "app/console/Console.h"

namespace s30 {

namespace {

// The page calls in through a C entry with no context of its own, so the console it reaches is
// kept here, once per page.
struct PageConsole {
    std::ostringstream out;
    std::ostringstream err;
    Console* console = nullptr;
    FocusPause* focus = nullptr;
    std::string lastAnswer;
};

PageConsole& Page() {
    static PageConsole page;
    return page;
}

} // namespace

std::ostream& PageConsoleOutput() {
    return Page().out;
}

std::ostream& PageConsoleErrors() {
    return Page().err;
}

void OpenPage(Console& console, FocusPause& focus) {
    Page().console = &console;
    Page().focus = &focus;
}

} // namespace s30

// Runs one console line and returns its standard output followed by its errors; whatever the
// console printed since the last call (scripts of the command line) comes first.
extern "C" EMSCRIPTEN_KEEPALIVE const char* s30_console_run(const char* line) {
    s30::PageConsole& page = s30::Page();
    if (page.console == nullptr) {
        page.lastAnswer = "error: the game is still starting\n";
        return page.lastAnswer.c_str();
    }
    page.console->Execute(line != nullptr ? line : "");
    page.lastAnswer = page.out.str() + page.err.str();
    page.out.str("");
    page.err.str("");
    return page.lastAnswer.c_str();
}

// The page was hidden or is being left. Its frames stop at once, so the pause a lost focus brings
// (and the record's safe point with it) is taken here rather than in the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void s30_page_hidden() {
    if (s30::FocusPause* focus = s30::Page().focus) {
        focus->Set(true);
    }
}

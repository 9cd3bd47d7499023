/*
 * A console drawn over the game. Two Tee stream buffers copy what is written to std::cout and
 * std::cerr into the scroll-back while still passing it on, so printed answers show up in the
 * overlay. Handle takes SDL events first: they open or close the console, edit the input line or
 * scroll, and Enter sends the line to the Console. Draw then shows the part of the scroll-back
 * that scrolledUp selects, with the prompt beneath.
 */
#include "app/DevConsoleOverlay.h"

#include <SDL.h>
#include <algorithm>
#include <iostream>

#include "app/console/Console.h"
#include "app/console/ConsoleCompletion.h"
#include "platform/render/UiDrawList.h"

namespace s30 {

namespace {
constexpr float kLineHeight = 24.0f;
} // namespace

// The stream's own buffer is saved before this one takes its place, since the destructor has to
// put it back; otherwise the stream would be left pointing at a dead object.
DevConsoleOverlay::Tee::Tee(std::ostream& s, DevConsoleOverlay& o)
    : stream(s), original(s.rdbuf()), overlay(o) {
    stream.rdbuf(this);
}

DevConsoleOverlay::Tee::~Tee() {
    stream.rdbuf(original);
}

int DevConsoleOverlay::Tee::overflow(int c) {
    // EOF carries no character to write; returning 0, which is not EOF, reports success.
    if (c == EOF) {
        return 0;
    }
    const char ch = char(c);
    xsputn(&ch, 1);
    return c;
}

// A line may arrive in pieces, so the unfinished part waits in pending: "ab" and then "c\nd" add
// the line "abc" and leave "d" waiting. The original buffer gets the text unchanged either way.
std::streamsize DevConsoleOverlay::Tee::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) {
        if (s[i] == '\n') {
            overlay.AddLine(std::move(pending));
            pending.clear();
        } else {
            pending += s[i];
        }
    }
    return original->sputn(s, n);
}

int DevConsoleOverlay::Tee::sync() {
    return original->pubsync();
}

DevConsoleOverlay::DevConsoleOverlay(Console& c, std::filesystem::path historyFile)
    : console(c), history(std::move(historyFile)), outTee(std::cout, *this), errTee(std::cerr, *this) {}

DevConsoleOverlay::~DevConsoleOverlay() {
    // Text input was started on opening, so closing down while still open has to stop it.
    if (isOpen) {
        SDL_StopTextInput();
    }
}

void DevConsoleOverlay::AddLine(std::string line) {
    scrollBack.push_back(std::move(line));
    while (scrollBack.size() > kScrollBack) {
        scrollBack.pop_front();
    }
    // A view scrolled up stays on the lines it shows.
    if (scrolledUp > 0) {
        // scrolledUp counts back from the newest line, so it must grow by one with each line
        // added. Scroll caps it, so a view at the very top of a full scroll-back does move as old
        // lines drop off.
        Scroll(1);
    }
}

std::deque<std::string> DevConsoleOverlay::ShownLines() const {
    // With 100 lines and scrolledUp at 10, the view ends before index 90 and begins kShownLines
    // earlier, or at 0 if there are fewer. The min keeps the unsigned subtraction from wrapping.
    const std::size_t end = scrollBack.size() - std::min(scrolledUp, scrollBack.size());
    const std::size_t begin = end > kShownLines ? end - kShownLines : 0;
    return {scrollBack.begin() + std::ptrdiff_t(begin), scrollBack.begin() + std::ptrdiff_t(end)};
}

void DevConsoleOverlay::Scroll(long long lines) {
    // The furthest scroll still fills the view; it is 0 while everything fits. Signed arithmetic
    // lets a downward scroll go below zero before the clamp.
    const long long most = scrollBack.size() > kShownLines ? (long long)(scrollBack.size() - kShownLines) : 0;
    scrolledUp = std::size_t(std::clamp((long long)scrolledUp + lines, 0LL, most));
}

void DevConsoleOverlay::Complete() {
    const Completion completion = CompleteLine(input, console.CompletionCandidates(input));
    input = completion.line;
    if (!completion.listing.empty()) {
        std::string listing;
        for (const std::string& candidate : completion.listing) {
            listing += (listing.empty() ? "" : "  ") + candidate;
        }
        AddLine(std::move(listing));
    }
}

// The keys that edit or move through the command line; false for any other key.
bool DevConsoleOverlay::EditKey(int sym) {
    switch (sym) {
    case SDLK_BACKSPACE:
        // Remove one UTF-8 code point.
        while (!input.empty()) {
            // Bytes of the form 10xxxxxx continue a character. For "é", stored as C3 A9, A9 is
            // removed and the loop goes on; C3 is removed and ends it.
            const bool continuation = (static_cast<unsigned char>(input.back()) & 0xC0) == 0x80;
            input.pop_back();
            if (!continuation) {
                break;
            }
        }
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // The echo goes in before the command runs, so its answers appear below it, and resetting
        // scrolledUp brings them into view.
        AddLine("> " + input);
        history.Add(input);
        scrolledUp = 0;
        console.Execute(input);
        input.clear();
        return true;
    case SDLK_UP:
        input = history.Older(input);
        return true;
    case SDLK_DOWN:
        input = history.Newer();
        return true;
    case SDLK_TAB:
        Complete();
        return true;
    case SDLK_PAGEUP:
        // One line less than a full view, so a line of the previous page stays visible.
        Scroll((long long)kShownLines - 1);
        return true;
    case SDLK_PAGEDOWN:
        Scroll(-((long long)kShownLines - 1));
        return true;
    default:
        return false;
    }
}

namespace {

// Player input the game would otherwise act on: taken by the console while it is open.
bool IsPlayerInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        return true;
    default:
        return false;
    }
}

} // namespace

void DevConsoleOverlay::Toggle() {
    isOpen = !isOpen;
    // The key press that opens the console can also send its character as text; this flag keeps
    // that character out of the input line.
    dropToggleText = isOpen;
    isOpen ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool DevConsoleOverlay::Handle(const SDL_Event& event) {
    const bool keyDown = event.type == SDL_KEYDOWN && event.key.repeat == 0;
    // The scancode names the physical key, whatever the keyboard layout, and as repeats are
    // excluded, holding it toggles once.
    if (keyDown && event.key.keysym.scancode == SDL_SCANCODE_GRAVE) {
        Toggle();
        return true;
    }
    if (!isOpen) {
        return false;
    }
    if (event.type == SDL_TEXTINPUT) {
        if (!dropToggleText) {
            input += event.text.text;
        }
        dropToggleText = false;
    } else if (event.type == SDL_KEYDOWN) {
        // If the opening key sent no text, the next key press clears the flag, so the first
        // character really typed is not lost.
        dropToggleText = false;
        // Repeats do reach EditKey, so a held Backspace goes on deleting, while Escape acts on the
        // first press alone.
        if (keyDown && event.key.keysym.sym == SDLK_ESCAPE) {
            Toggle();
        } else {
            EditKey(event.key.keysym.sym);
        }
    } else if (event.type == SDL_MOUSEWHEEL) {
        Scroll(event.wheel.y * 3);
    }
    // Player input is reported as taken even when it did nothing here, which keeps it from the
    // game; other events, such as window ones, pass on.
    return IsPlayerInput(event);
}

void DevConsoleOverlay::Draw(UiDrawList& out, float canvasWidth) const {
    if (!isOpen) {
        return;
    }
    // One row more than the shown lines, for the prompt, plus a margin of 8 above and below.
    const float height = kLineHeight * float(kShownLines + 1) + 16.0f;
    UiQuad backdrop;
    backdrop.rect = {0.0f, 0.0f, canvasWidth, height};
    backdrop.colour = {0.02f, 0.03f, 0.02f, 0.85f};
    out.Add(backdrop);
    float y = 8.0f;
    for (const std::string& line : ShownLines()) {
        UiText text;
        text.text = line;
        text.pixelSize = 18.0f;
        text.colour = line.starts_with("error:") ? glm::vec4(1.0f, 0.55f, 0.45f, 1.0f)
                                                 : glm::vec4(0.85f, 0.92f, 0.8f, 1.0f);
        text.rect = {12.0f, y, canvasWidth - 24.0f, kLineHeight};
        out.Add(text);
        y += kLineHeight;
    }
    // y has moved on only by the lines drawn, so with little output the prompt sits higher up the
    // backdrop.
    UiText prompt;
    prompt.text = "> " + input + "_";
    prompt.pixelSize = 18.0f;
    prompt.colour = {1.0f, 0.85f, 0.4f, 1.0f};
    prompt.rect = {12.0f, y, canvasWidth - 24.0f, kLineHeight};
    out.Add(prompt);
}

} // namespace s30

#include "app/DevConsoleOverlay.h"

#include <SDL.h>
#include <iostream>

#include "app/console/Console.h"
#include "platform/render/UiDrawList.h"

namespace s30 {

namespace {
constexpr std::size_t kHistoryLines = 14;
constexpr float kLineHeight = 24.0f;
} // namespace

DevConsoleOverlay::Tee::Tee(std::ostream& s, DevConsoleOverlay& o)
    : stream(s), original(s.rdbuf()), overlay(o) {
    stream.rdbuf(this);
}

DevConsoleOverlay::Tee::~Tee() {
    stream.rdbuf(original);
}

int DevConsoleOverlay::Tee::overflow(int c) {
    if (c == EOF) {
        return 0;
    }
    const char ch = char(c);
    xsputn(&ch, 1);
    return c;
}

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

DevConsoleOverlay::DevConsoleOverlay(Console& c)
    : console(c), outTee(std::cout, *this), errTee(std::cerr, *this) {}

DevConsoleOverlay::~DevConsoleOverlay() {
    if (isOpen) {
        SDL_StopTextInput();
    }
}

void DevConsoleOverlay::AddLine(std::string line) {
    history.push_back(std::move(line));
    while (history.size() > kHistoryLines) {
        history.pop_front();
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
    dropToggleText = isOpen;
    isOpen ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool DevConsoleOverlay::Handle(const SDL_Event& event) {
    const bool keyDown = event.type == SDL_KEYDOWN && event.key.repeat == 0;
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
        dropToggleText = false;
        if (keyDown && event.key.keysym.sym == SDLK_ESCAPE) {
            Toggle();
        } else if (event.key.keysym.sym == SDLK_BACKSPACE && !input.empty()) {
            // Remove one UTF-8 code point.
            do {
                input.pop_back();
            } while (!input.empty() && (static_cast<unsigned char>(input.back()) & 0xC0) == 0x80);
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            AddLine("> " + input);
            console.Execute(input);
            input.clear();
        }
    }
    return IsPlayerInput(event);
}

void DevConsoleOverlay::Draw(UiDrawList& out, float canvasWidth) const {
    if (!isOpen) {
        return;
    }
    const float height = kLineHeight * float(kHistoryLines + 1) + 16.0f;
    UiQuad backdrop;
    backdrop.rect = {0.0f, 0.0f, canvasWidth, height};
    backdrop.colour = {0.02f, 0.03f, 0.02f, 0.85f};
    out.Add(backdrop);
    float y = 8.0f;
    for (const std::string& line : history) {
        UiText text;
        text.text = line;
        text.pixelSize = 18.0f;
        text.colour = line.starts_with("error:") ? glm::vec4(1.0f, 0.55f, 0.45f, 1.0f)
                                                 : glm::vec4(0.85f, 0.92f, 0.8f, 1.0f);
        text.rect = {12.0f, y, canvasWidth - 24.0f, kLineHeight};
        out.Add(text);
        y += kLineHeight;
    }
    UiText prompt;
    prompt.text = "> " + input + "_";
    prompt.pixelSize = 18.0f;
    prompt.colour = {1.0f, 0.85f, 0.4f, 1.0f};
    prompt.rect = {12.0f, y, canvasWidth - 24.0f, kLineHeight};
    out.Add(prompt);
}

} // namespace s30

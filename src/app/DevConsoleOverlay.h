#pragma once
// The developer console in a window: the key under Escape (found by its position, so any keyboard
// layout works) opens and closes it, and Escape closes it too; typed text goes to the command line,
// Return runs it through the game's console, and the lines the console printed (standard output and
// errors) are shown above it, the last kScrollBack kept: Page Up and Page Down (or the wheel)
// scroll through them. Up and Down walk the history of lines run (kept between runs), Tab
// completes the last word (several candidates are listed). While it is open it takes every key,
// button, wheel and mouse motion, so typing never drives the game. Drawn over everything, in
// canvas pixels.
#include <deque>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/console/ConsoleHistory.h"

union SDL_Event;

namespace s30 {

class Console;
struct UiDrawList;

class DevConsoleOverlay {
public:
    static constexpr std::size_t kShownLines = 14;
    static constexpr std::size_t kScrollBack = 1000;

    // `historyFile` keeps the lines run between runs; empty keeps them for this run only.
    explicit DevConsoleOverlay(Console& console, std::filesystem::path historyFile = {});
    ~DevConsoleOverlay();
    DevConsoleOverlay(const DevConsoleOverlay&) = delete;
    DevConsoleOverlay& operator=(const DevConsoleOverlay&) = delete;

    // Every SDL event, before the game sees it. True when the console took it: the game must not
    // see it.
    bool Handle(const SDL_Event& event);
    bool open() const { return isOpen; }
    const std::string& typed() const { return input; }
    // The lines shown above the prompt, oldest first.
    std::deque<std::string> ShownLines() const;
    void Draw(UiDrawList& out, float canvasWidth) const;

private:
    // Copies what passes through a stream into the overlay's history, line by line.
    class Tee : public std::streambuf {
    public:
        Tee(std::ostream& stream, DevConsoleOverlay& overlay);
        ~Tee() override;

    protected:
        int overflow(int c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        std::ostream& stream;
        std::streambuf* original;
        DevConsoleOverlay& overlay;
        std::string pending;
    };

    void AddLine(std::string line);
    void Complete();
    void Scroll(long long lines);
    bool EditKey(int sym);
    Console& console;
    void Toggle();
    bool isOpen = false;
    // The text the toggle key itself types (a backquote, or another character on other layouts).
    bool dropToggleText = false;
    std::string input;
    std::deque<std::string> scrollBack;
    std::size_t scrolledUp = 0; // lines between the newest and the last one shown
    ConsoleHistory history;
    Tee outTee;
    Tee errTee;
};

} // namespace s30

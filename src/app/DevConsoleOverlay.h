#pragma once
// The developer console in a window: the key under Escape (found by its position, so any keyboard
// layout works) opens and closes it, and Escape closes it too; typed text goes to the command line,
// Return runs it through the game's console, and the last lines the console printed (standard
// output and errors) are shown above it. While it is open it takes every key, button, wheel and
// mouse motion, so typing never drives the game. Drawn over everything, in canvas pixels.
#include <deque>
#include <ostream>
#include <streambuf>
#include <string>

union SDL_Event;

namespace s30 {

class Console;
struct UiDrawList;

class DevConsoleOverlay {
public:
    explicit DevConsoleOverlay(Console& console);
    ~DevConsoleOverlay();
    DevConsoleOverlay(const DevConsoleOverlay&) = delete;
    DevConsoleOverlay& operator=(const DevConsoleOverlay&) = delete;

    // Every SDL event, before the game sees it. True when the console took it: the game must not
    // see it.
    bool Handle(const SDL_Event& event);
    bool open() const { return isOpen; }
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
    Console& console;
    void Toggle();
    bool isOpen = false;
    // The text the toggle key itself types (a backquote, or another character on other layouts).
    bool dropToggleText = false;
    std::string input;
    std::deque<std::string> history;
    Tee outTee;
    Tee errTee;
};

} // namespace s30

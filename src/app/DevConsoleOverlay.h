#pragma once
// The developer console in a window: the backquote key opens and closes it; typed text goes to the
// command line, Return runs it through the game's console, and the last lines the console printed
// (standard output and errors) are shown above it. Drawn over everything, in canvas pixels.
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

    // Every SDL event, before the game sees it.
    void Handle(const SDL_Event& event);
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
    bool isOpen = false;
    std::string input;
    std::deque<std::string> history;
    Tee outTee;
    Tee errTee;
};

} // namespace s30

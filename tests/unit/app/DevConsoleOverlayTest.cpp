// The window's developer console: the key under Escape toggles it by position, and while it is open
// no key, button, wheel or mouse motion reaches the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sstream>

#include "app/DevConsoleOverlay.h"
#include "app/console/Console.h"

namespace s30::test {

namespace {

SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

} // namespace

TEST(DevConsoleOverlayTest, WhileOpenThePlayersInputStaysWithTheConsole) {
    std::ostringstream out, err;
    Console console(out, err);
    DevConsoleOverlay overlay(console);
    const SDL_Event game[] = {Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w),
                              Key(SDL_KEYUP, SDL_SCANCODE_W, SDLK_w),
                              OfType(SDL_MOUSEMOTION),
                              OfType(SDL_MOUSEBUTTONDOWN),
                              OfType(SDL_MOUSEBUTTONUP),
                              OfType(SDL_MOUSEWHEEL),
                              OfType(SDL_CONTROLLERBUTTONDOWN),
                              OfType(SDL_CONTROLLERAXISMOTION),
                              OfType(SDL_FINGERDOWN)};
    for (const SDL_Event& e : game) {
        EXPECT_FALSE(overlay.Handle(e)) << "closed: event " << e.type << " belongs to the game";
    }
    // A German layout types '^' on that key: it is the position that counts.
    EXPECT_TRUE(overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_GRAVE, SDLK_CARET)));
    ASSERT_TRUE(overlay.open());
    for (const SDL_Event& e : game) {
        EXPECT_TRUE(overlay.Handle(e)) << "open: event " << e.type << " reached the game";
    }
    EXPECT_FALSE(overlay.Handle(OfType(SDL_QUIT))) << "closing the window still works";
    EXPECT_FALSE(overlay.Handle(OfType(SDL_WINDOWEVENT)));
    EXPECT_TRUE(overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)));
    EXPECT_FALSE(overlay.open()) << "Escape closes the console";
}

TEST(DevConsoleOverlayTest, TheToggleKeysOwnCharacterIsNotTyped) {
    std::ostringstream out, err;
    Console console(out, err);
    DevConsoleOverlay overlay(console);
    overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_GRAVE, SDLK_CARET));
    overlay.Handle(Text("^"));
    for (const char* typed : {"e", "c", "h", "o", " ", "\xc3\xa4"}) {
        overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
        overlay.Handle(Text(typed));
    }
    overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
    EXPECT_EQ(out.str(), "\xc3\xa4\n") << err.str();
}

} // namespace s30::test

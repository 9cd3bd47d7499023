// The window's developer console: the key under Escape toggles it by position, and while it is open
// no key, button, wheel or mouse motion reaches the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <iostream>
#include <sstream>

#include "app/DevConsoleOverlay.h"
#include "app/console/Console.h"

namespace s30::test {

namespace {

// Feeds hand-made SDL events to DevConsoleOverlay::Handle, with no window involved. A true result
// means the overlay kept the event, false that it is left for the game. Key events open, close and
// edit, while characters arrive in separate text events, as SDL delivers them. Return runs the
// typed line through the Console, whose output lands in the test's string stream. A test has to
// send the toggle key before anything it types can count.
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

// SDL_strlcpy cuts text to the event's fixed buffer and always terminates it.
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
    // The same events are sent twice: closed, each must be let through; open, each must be kept.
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
    // Quit and window events are let through even while the console is open, or the program could
    // not react to them.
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
    // A real press of the toggle sends a key event and then this text event. If it were kept, the
    // line would read "^echo" and the command would be unknown.
    overlay.Handle(Text("^"));
    // The last entry is one character of two UTF-8 bytes, delivered in a single event.
    for (const char* typed : {"e", "c", "h", "o", " ", "\xc3\xa4"}) {
        // The same key is sent for each character, which shows that key events add no text
        // themselves; the characters come from the text events.
        overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
        overlay.Handle(Text(typed));
    }
    overlay.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
    EXPECT_EQ(out.str(), "\xc3\xa4\n") << err.str();
}

namespace {

// Types `text` into the open console, one character an event.
void Type(DevConsoleOverlay& overlay, const std::string& text) {
    for (char c : text) {
        const char one[2] = {c, '\0'};
        overlay.Handle(Text(one));
    }
}

// Sends the key event alone; a test that opens the console this way sends the toggle's character
// itself.
void Press(DevConsoleOverlay& overlay, SDL_Keycode sym) {
    // The scancode matters only for the toggle key, found by its position.
    overlay.Handle(Key(SDL_KEYDOWN, sym == SDLK_BACKQUOTE ? SDL_SCANCODE_GRAVE : SDL_SCANCODE_A, sym));
}

} // namespace

TEST(DevConsoleOverlayTest, UpDownWalkTheHistoryAndTabCompletes) {
    std::ostringstream out, err;
    Console console(out, err);
    console.Register("bot", "bot on|off", [&console](const CommandArgs& a) { console.Print("bot " + a[0]); });
    // Exists to make "bo" ambiguous between two commands.
    console.Register("boom", "boom", [](const CommandArgs&) {});
    DevConsoleOverlay overlay(console);
    Press(overlay, SDLK_BACKQUOTE);
    overlay.Handle(Text("`"));
    Type(overlay, "echo one");
    Press(overlay, SDLK_RETURN);
    Type(overlay, "echo two");
    Press(overlay, SDLK_RETURN);
    Type(overlay, "draft");
    // Stepping up from the unfinished "draft" must not lose it: two steps up reach "echo one", two
    // down pass "echo two" and bring the draft back.
    Press(overlay, SDLK_UP);
    EXPECT_EQ(overlay.typed(), "echo two");
    Press(overlay, SDLK_UP);
    EXPECT_EQ(overlay.typed(), "echo one");
    Press(overlay, SDLK_DOWN);
    Press(overlay, SDLK_DOWN);
    EXPECT_EQ(overlay.typed(), "draft");
    // Five presses, one for each letter of "draft", leave an empty line for the completion part.
    for (int i = 0; i < 5; ++i) {
        Press(overlay, SDLK_BACKSPACE);
    }
    Type(overlay, "bo");
    Press(overlay, SDLK_TAB);
    EXPECT_EQ(overlay.typed(), "bo") << "two commands fit";
    EXPECT_EQ(overlay.ShownLines().back(), "boom  bot") << "and both are listed";
    Type(overlay, "t o");
    // off and on share just the "o" already typed, so Tab adds nothing and the "n" has to be typed
    // by hand.
    Press(overlay, SDLK_TAB);
    EXPECT_EQ(overlay.typed(), "bot o");
    Type(overlay, "n");
    Press(overlay, SDLK_RETURN);
    EXPECT_EQ(out.str(), "one\ntwo\nbot on\n") << err.str();
}

TEST(DevConsoleOverlayTest, PageUpAndDownScrollBack) {
    std::ostringstream out, err;
    Console console(out, err);
    DevConsoleOverlay overlay(console);
    Press(overlay, SDLK_BACKQUOTE);
    // The overlay shows what passes through the real standard output.
    for (int i = 1; i <= 40; ++i) {
        std::cout << "line " << i << "\n";
    }
    std::cout.flush();
    ASSERT_EQ(overlay.ShownLines().size(), DevConsoleOverlay::kShownLines);
    EXPECT_EQ(overlay.ShownLines().back(), "line 40");
    Press(overlay, SDLK_PAGEUP);
    // One page moves the view by 13 lines, from 40 to 27.
    EXPECT_EQ(overlay.ShownLines().back(), "line 27");
    Press(overlay, SDLK_PAGEUP);
    Press(overlay, SDLK_PAGEUP);
    EXPECT_EQ(overlay.ShownLines().front(), "line 1") << "no further than the oldest";
    Press(overlay, SDLK_PAGEDOWN);
    Press(overlay, SDLK_PAGEDOWN);
    Press(overlay, SDLK_PAGEDOWN);
    EXPECT_EQ(overlay.ShownLines().back(), "line 40");
}

} // namespace s30::test

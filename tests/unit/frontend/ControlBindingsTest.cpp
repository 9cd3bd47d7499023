// The rebindable controls: defaults taken from the input kit's table, the record's text read and
// written back, clashes, names on screen, and the input state's table made from a rebinding.
#include <gtest/gtest.h>

#include "frontend/ControlBindings.h"
#include "platform/input/InputState.h"

namespace s30::test {

namespace {

// Checks the rebindable controls from the default table to its stored text and back, then clash
// detection, on-screen names and a live InputState. Tests that need a changed table copy
// ControlBindings::Defaults() and edit single rows, so the shared defaults stay as they are. Rows
// are looked up by action name, which keeps the tests independent of the order of kControlActions.
// The last test passes its table through InputTable to SetBindings and drives the result with raw
// keys, mouse buttons and pad axes.
std::size_t Action(std::string_view name) {
    for (std::size_t i = 0; i < kControlActions.size(); ++i) {
        if (kControlActions[i].name == name) {
            return i;
        }
    }
    // ADD_FAILURE marks the test as failed without stopping it, so an index must still be
    // returned; 0 keeps the caller's table access in bounds.
    ADD_FAILURE() << "no action " << name;
    return 0;
}

} // namespace

TEST(ControlBindingsTest, TheDefaultsAreTheInputKitsOwnKeysAndButtons) {
    struct Case {
        const char* action;
        ActionBinding binding;
    };
    // A binding is two key slots and one pad code, with an empty string for an unused slot. The
    // movement rows have no pad code because the stick that moves the player is not rebindable.
    const Case cases[] = {
        {"MoveForward", {{"w", "up"}, ""}},
        {"MoveLeft", {{"a", "left"}, ""}},
        {"Fire", {{"mouse left", ""}, "righttrigger"}},
        {"Aim", {{"mouse right", ""}, "lefttrigger"}},
        {"Jump", {{"space", ""}, "a"}},
        {"Crouch", {{"c", "left ctrl"}, "b"}},
        {"Sprint", {{"left shift", "right shift"}, "leftstick"}},
        {"Grenade", {{"g", ""}, "rightshoulder"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlBindings::Defaults()[Action(c.action)], c.binding) << c.action;
    }
    // Format writes just the rows that differ from the defaults, so an untouched table gives an
    // empty record.
    EXPECT_EQ(ControlBindings::Format(ControlBindings::Defaults()), "");
}

TEST(ControlBindingsTest, TheRecordKeepsOnlyChangesAndReadsBackWhatItCanUse) {
    BindingTable table = ControlBindings::Defaults();
    table[Action("Jump")] = {{"f", ""}, "x"};
    table[Action("Fire")].keys[1] = "mouse middle";
    const std::string text = ControlBindings::Format(table);
    // A changed row is written whole as key, key, pad: Fire changed in its second key alone, yet
    // all three codes appear. Jump's unused second key stays as an empty field, which keeps the
    // pad code in third place. Fire precedes Jump although Jump was edited first.
    EXPECT_EQ(text, "Fire=mouse left,mouse middle,righttrigger;Jump=f,,x");
    const ParsedBindings back = ControlBindings::Parse(text);
    EXPECT_EQ(back.table, table);
    EXPECT_TRUE(back.problems.empty());

    struct Case {
        const char* stored;
        std::size_t problems;
        const char* jumpKey; // Jump's first key after reading
    };
    // An entry is taken whole or refused whole: "Jump=f,,nonsense" has a good key but a bad pad
    // code, so Jump keeps "space". "Jump=f,a" fails for having two fields instead of three. A bad
    // entry does not spoil its neighbour: the capslock row counts one problem and Reload after it
    // adds none. A trailing semicolon is no problem.
    const Case cases[] = {
        {"", 0, "space"},
        {"Jump=f,,a", 0, "f"},
        {"Jump=f,,a;", 0, "f"},
        {"Jmp=f,,a", 1, "space"},
        {"Jump=f,a", 1, "space"},
        {"Jump=f,,nonsense", 1, "space"},
        {"Jump=capslock,,a;Reload=t,,x", 1, "space"},
        {"garbage", 1, "space"},
    };
    for (const Case& c : cases) {
        const ParsedBindings parsed = ControlBindings::Parse(c.stored);
        EXPECT_EQ(parsed.problems.size(), c.problems) << c.stored;
        EXPECT_EQ(parsed.table[Action("Jump")].keys[0], c.jumpKey) << c.stored;
    }
}

TEST(ControlBindingsTest, AClashIsACodeOfOneKindOnTwoActions) {
    BindingTable table = ControlBindings::Defaults();
    EXPECT_FALSE(ControlBindings::Clashes(table, Action("Jump"), kKeySlots))
        << "the pad's A and the key A (strafe left) are different controls";
    // Reload holds "r" in its first key slot by default, so the clash joins Jump's slot 1 to
    // Reload's slot 0; key slots are compared across positions.
    table[Action("Jump")].keys[1] = "r";
    EXPECT_TRUE(ControlBindings::Clashes(table, Action("Jump"), 1));
    EXPECT_TRUE(ControlBindings::Clashes(table, Action("Reload"), 0));
    // The question is asked per slot: Jump's "space" in slot 0 stays free of clashes although slot
    // 1 has one.
    EXPECT_FALSE(ControlBindings::Clashes(table, Action("Jump"), 0));
    // Without a slot, the answer is a list for each action of the other actions it clashes with.
    const auto all = ControlBindings::Clashes(table);
    EXPECT_EQ(all[Action("Jump")], std::vector<std::size_t>{Action("Reload")});
    EXPECT_TRUE(all[Action("Fire")].empty());
}

TEST(ControlBindingsTest, NamesOnScreenComeFromTheKeyboardOrAreThePadsOwn) {
    struct Case {
        const char* code;
        const char* shown;
    };
    const Case cases[] = {{"w", "W"},
                          {"left shift", "Left Shift"},
                          {"space", "Space"},
                          {"mouse left", "Left mouse"},
                          {"righttrigger", "RT"},
                          {"dpup", "D-pad up"},
                          {"", "-"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ControlBindings::DisplayName(c.code), c.shown) << c.code;
    }
}

TEST(ControlBindingsTest, TheInputStateReadsTheRebindingAndKeepsWhatIsNotRebindable) {
    BindingTable table = ControlBindings::Defaults();
    table[Action("Jump")] = {{"f", "mouse middle"}, "righttrigger"};
    table[Action("MoveBack")] = {{"x", ""}, ""};
    InputState input;
    input.SetBindings(ControlBindings::InputTable(table));
    input.SetKey("space", true);
    // The rebinding replaces the default key instead of adding to it.
    EXPECT_FALSE(input.GetButton("Jump"));
    input.SetMouseButton("middle", true);
    EXPECT_TRUE(input.GetButton("Jump"));
    input.SetGamepadAxis("righttrigger", 1.0f);
    EXPECT_TRUE(input.GetButton("Jump"));
    EXPECT_TRUE(input.GetButton("Fire1")) << "the trigger is Fire's too";
    input.SetKey("x", true);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);
    input.SetKey("x", false);
    // The key is released first because keys and stick are summed into one axis. Pushing the stick
    // up gives a negative "lefty" but a positive "Vertical".
    input.SetGamepadAxis("lefty", -1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f) << "the stick is not rebound";
    // "Back" was not touched by the rebinding, so its key must come through InputTable for the
    // menus to stay usable.
    input.SetKey("escape", true);
    EXPECT_TRUE(input.GetButton("Back"));
}

} // namespace s30::test

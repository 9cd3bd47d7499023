// Console lines of arbitrary bytes: splitting, raw tails and numeric arguments never crash, and a
// raw tail is always the end of the line as written.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/console/Console.h"

namespace {

void CheckTails(const s30::CommandArgs& args) {
    for (std::size_t skip = 0; skip <= args.size() + 1; ++skip) {
        const std::string tail = args.Tail(skip);
        if (!std::string_view(args.rawLine).ends_with(tail)) {
            std::abort();
        }
    }
}

void ReadNumbers(const s30::CommandArgs& args) {
    for (std::size_t i = 0; i <= args.size(); ++i) {
        try {
            (void)args.Int(i);
        } catch (const s30::ConsoleError&) {
        }
        try {
            (void)args.Float(i);
        } catch (const s30::ConsoleError&) {
        }
        try {
            (void)args.Double(i);
        } catch (const s30::ConsoleError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string& word : s30::SplitWords(input)) {
        if (word.empty() || word.find(' ') != std::string::npos) {
            std::abort();
        }
    }

    std::ostringstream out;
    std::ostringstream err;
    s30::Console console(out, err);
    // Commands shaped like the game's: a raw tail after a key and a type, and numeric arguments.
    console.Register("pref", "pref set KEY int|float|string V", [](const s30::CommandArgs& a) {
        a.Expect(1, 1000, "pref ...");
        CheckTails(a);
        ReadNumbers(a);
    });
    console.Register("frames", "frames N", [](const s30::CommandArgs& a) {
        a.Expect(1, 1, "frames N");
        (void)a.Int(0);
    });
    console.Register("slider", "slider PATH V", [](const s30::CommandArgs& a) {
        a.Expect(2, 2, "slider PATH V");
        (void)a.Float(1);
    });
    console.RegisterStatic("GameUI.doFire", [] { return std::string("0"); });

    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) {
            end = input.size();
        }
        console.Execute(input.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}

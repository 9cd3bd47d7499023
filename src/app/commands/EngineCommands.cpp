// Console commands over the engine itself: time, scenes, the object tree and the preference store.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "app/console/ConsolePaths.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

namespace {

// Drives the engine from the console: runs frames, loads scenes, prints the object tree as JSON,
// and reads and writes preferences. The handlers reach the engine and the store through the
// borrowed context each time they are called. Both `frames` and `wait` end in RunFrames, which
// hands the whole count to holdScript when that is set, and otherwise calls runFrame until the
// count is reached or a quit is requested. `log clear` calls the functions that command files have
// put into logClearers.
void RunFrames(AppContext& c, long long count) {
    if (c.holdScript) {
        c.holdScript(count);
        return;
    }
    for (long long i = 0; i < count && !c.engine.QuitRequested(); ++i) {
        c.runFrame();
    }
}

// Recurses through the children, so the result holds the whole subtree. `active` is the object's
// own flag, which can be true under an inactive parent; the `active` command answers for the
// hierarchy. Positions are in world space, not relative to the parent.
nlohmann::json DumpObject(const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    j["active"] = o.activeSelf();
    const glm::vec3 p = o.WorldPosition();
    j["pos"] = {p.x, p.y, p.z};
    // Made an array explicitly because a default json value is null: an object without components
    // then dumps as [] and not as null. The same holds for the children below.
    nlohmann::json components = nlohmann::json::array();
    for (const auto& comp : o.Components()) {
        components.push_back(comp->TypeName());
    }
    j["components"] = components;
    nlohmann::json kids = nlohmann::json::array();
    for (const auto& child : o.Children()) {
        kids.push_back(DumpObject(*child));
    }
    j["children"] = kids;
    return j;
}

// The leading type word tells an int 1 from a float 1. The last line assumes a string and would
// throw for any other alternative, so a type added to PrefValue needs its own branch here.
std::string FormatPref(const PrefValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) {
        return "int " + std::to_string(*i);
    }
    if (const auto* f = std::get_if<float>(&v)) {
        return "float " + FormatFloat(*f);
    }
    return "string " + FormatText(std::get<std::string>(v));
}

} // namespace

void RegisterEngineCommands(AppContext& c) {
    Console& con = c.console;
    con.Register("frames", "frames N", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "frames N");
        const int n = a.Int(0);
        if (n < 0) {
            throw ConsoleError{"the frame count must not be negative"};
        }
        RunFrames(c, n);
    });
    con.Register("wait", "wait SECONDS", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "wait SECONDS");
        const double s = a.Double(0);
        // The finite test is needed for NaN, which fails both comparisons and would otherwise
        // reach llround.
        if (!std::isfinite(s) || s < 0.0 || s > 24 * 3600.0) {
            throw ConsoleError{"the wait must be between 0 and 86400 seconds"};
        }
        // A second counts as 60 frames, rounded to the nearest whole frame: 0.5 gives 30, while
        // 0.001 gives 0.06 and so no frame at all.
        RunFrames(c, std::llround(s * 60.0));
    });
    con.Register("load", "load N", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "load N");
        const int n = a.Int(0);
        if (!c.engine.HasScene(n)) {
            throw ConsoleError{"no scene with build index " + a[0]};
        }
        c.engine.LoadScene(n);
    });
    con.Register("scene", "scene", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "scene");
        c.console.Print(std::to_string(c.engine.buildIndex()));
    });
    con.Register("timescale", "timescale", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "timescale");
        c.console.Print(FormatFloat(c.engine.timeScale()));
    });
    con.Register("time", "time", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "time");
        c.console.Print(FormatDouble(c.engine.time()));
    });
    con.Register("dump", "dump [PATH]", [&c](const CommandArgs& a) {
        a.Expect(0, 1, "dump [PATH]");
        nlohmann::json j;
        if (a.size() == 1) {
            j = DumpObject(ResolvePath(c.engine, a[0]));
        } else {
            j = nlohmann::json::array();
            c.engine.ForEachObject([&](GameObject& o) {
                // Only roots are added here, since DumpObject brings in their descendants; adding
                // those as well would repeat them.
                if (!o.parent()) {
                    j.push_back(DumpObject(o));
                }
            });
        }
        c.console.Print(j.dump());
    });
    con.Register("active", "active PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "active PATH");
        c.console.Print(FormatBool(ResolvePath(c.engine, a[0]).ActiveInHierarchy()));
    });
    con.Register("pos", "pos PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "pos PATH");
        c.console.Print(FormatVec3(ResolvePath(c.engine, a[0]).WorldPosition()));
    });
    con.Register("log", "log clear", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "log clear");
        if (a[0] != "clear") {
            throw ConsoleError{"usage: log clear"};
        }
        // The list is walked when the command runs, so a clearer registered after this command is
        // called too.
        for (const auto& clear : c.logClearers) {
            clear();
        }
    });
    con.Register("quit", "quit", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "quit");
        c.engine.RequestQuit();
    });
    con.Register("pref", "pref get KEY | pref set KEY int|float|string V", [&c](const CommandArgs& a) {
        if (a.size() == 2 && a[0] == "get") {
            const auto v = c.prefs.Peek(a[1]);
            // A stored value prints with its type word first, so even a string reading (none)
            // cannot be mistaken for a missing key.
            c.console.Print(v ? FormatPref(*v) : "(none)");
            return;
        }
        // Three words are enough to enter because a string value may span any number of words; int
        // and float are held to exactly one value below.
        if (a.size() >= 3 && a[0] == "set") {
            const std::string& key = a[1];
            const std::string& type = a[2];
            if (type == "string") {
                c.prefs.SetString(key, a.Tail(3));
                return;
            }
            if (a.size() != 4) {
                throw ConsoleError{"usage: pref set KEY int|float|string V"};
            }
            if (type == "int") {
                c.prefs.SetInt(key, a.Int(3));
            } else if (type == "float") {
                // Infinities and NaN are refused like numbers beyond float range: the record holds neither.
                const float value = a.Float(3);
                if (!std::isfinite(value)) {
                    throw ConsoleError{"'" + a[3] + "' is not a number"};
                }
                c.prefs.SetFloat(key, value);
            } else {
                throw ConsoleError{"unknown type '" + type + "' (int, float or string)"};
            }
            return;
        }
        throw ConsoleError{"usage: pref get KEY | pref set KEY int|float|string V"};
    });
}

} // namespace s30

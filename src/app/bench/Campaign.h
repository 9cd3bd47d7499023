#pragma once
// `strike30 --headless --campaign`: the whole campaign from the run's record, played through the
// menus as a person would and fought by the bot. Every step is a console command run through the
// console's own handlers (press, frames, text, active …), and what the screens show is read back
// the same way, from the console's answers:
//   splash → main menu → (armoury: look at the prices, buy the best weapon the balance allows) →
//   Play → the mission's level button → Play → loading → the mission → results → "Next" → …
// A lost mission is replayed from its failure panel, up to kReplays times. It prints one line per
// mission played to its end,
//   mission=N result=won|lost stars=S gold=G cash=C seconds_left=T
// (G and C the rewards the results credited, T the clock when the mission was decided), and a last
// line with the totals. The exit status is 0 when every mission was won.
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "campaign/MissionTable.h"

namespace s30 {

class Console;
class Engine;

class Campaign {
public:
    static constexpr int kReplays = 3;

    // `answers` is the stream the console prints its answers to.
    Campaign(Engine& engine, Console& console, std::ostringstream& answers);

    int Run();

private:
    struct Outcome {
        bool won = false;
        int stars = 0;
        int gold = 0;
        int cash = 0;
        int secondsLeft = 0;
    };
    struct Price {
        int gold = 0;
        int cash = 0;
        bool known = false;
    };

    bool Do(std::string_view command);
    // The first line a query prints; empty when it failed or printed nothing.
    std::string Ask(std::string_view query);
    int AskInt(std::string_view query);
    bool Active(std::string_view path) { return Ask("active " + std::string(path)) == "1"; }
    // Runs frames `step` at a time until `done` holds or `limit` frames have run.
    template <class Done> bool RunUntil(Done done, int limit, int step = 10);

    bool LeaveSplash();
    // From the main menu: the armoury, where the best weapon the balance allows is bought and the
    // best owned one equipped; back on the main menu afterwards.
    void VisitArmoury();
    // Whether the armoury has something better than what is owned that the balances cover.
    bool CanUpgrade(int gold, int cash) const;
    bool StartMission(int mission);
    std::optional<Outcome> PlayMission();
    Outcome ReadResults(bool won);

    Engine& engine;
    Console& console;
    std::ostringstream& answers;
    std::array<Price, 7> prices{};
    std::array<bool, 7> owned{};
};

} // namespace s30

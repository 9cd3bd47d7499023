#include "app/bench/Campaign.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/bot/WeaponChoice.h"
#include "app/console/Console.h"
#include "mission/HudText.h"
#include "platform/engine/Engine.h"
#include "platform/fps/WeaponTable.h"

namespace s30 {

namespace {

constexpr int kFramesPerSecond = 60;
// The splash screen waits 5 s; a little more covers the load.
constexpr int kSplashFrames = 6 * kFramesPerSecond;
// From the results panel: 2 s of results, then the count-up, a frame for every 5 Gold (at most a
// few seconds).
constexpr int kResultsFrames = 10 * kFramesPerSecond;
// A scene load takes effect at the end of the frame in which it is asked for.
constexpr int kLoadFrames = 10;
constexpr int kMissionMarginSeconds = 15;
// A mission is looked at twice a second; its endings run their own course meanwhile.
constexpr int kMissionPoll = 30;

std::string Name(std::size_t weapon) {
    return WeaponTable::Specs()[weapon].name;
}

float Score(std::size_t weapon) {
    return WeaponChoice::Score(WeaponTable::Specs()[weapon]);
}

// The obtained figure of a results line, "<obtained>/<required>", the obtained part wrapped in a
// colour tag when it met the requirement.
std::optional<int> Obtained(std::string_view result) {
    if (result.starts_with("<color=")) {
        const std::size_t open = result.find('>');
        result.remove_prefix(open == std::string_view::npos ? result.size() : open + 1);
        return HudText::Before(result, '<');
    }
    return HudText::Before(result, '/');
}

} // namespace

Campaign::Campaign(Engine& e, Console& c, std::ostringstream& a) : engine(e), console(c), answers(a) {
    owned[WeaponTable::kSidearm] = true;
}

bool Campaign::Do(std::string_view command) {
    return console.Execute(command);
}

std::string Campaign::Ask(std::string_view query) {
    answers.str("");
    answers.clear();
    if (!console.Execute(query)) {
        return {};
    }
    const std::string text = answers.str();
    return text.substr(0, text.find('\n'));
}

int Campaign::AskInt(std::string_view query) {
    const std::string text = Ask(query);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

template <class Done> bool Campaign::RunUntil(Done done, int limit, int step) {
    for (int run = 0; run < limit && !engine.QuitRequested(); run += step) {
        if (done()) {
            return true;
        }
        Do("frames " + std::to_string(step));
    }
    return done();
}

bool Campaign::LeaveSplash() {
    return RunUntil([this] { return Ask("scene") == "1" && Active("Canvas/MenuUI"); }, kSplashFrames);
}

bool Campaign::CanUpgrade(int gold, int cash) const {
    float best = 0.0f;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i]) {
            best = std::max(best, Score(i));
        }
    }
    for (std::size_t i = 1; i < prices.size(); ++i) {
        const Price& p = prices[i];
        if (!owned[i] && (!p.known || ((gold >= p.gold || cash >= p.cash) && Score(i) > best))) {
            return true;
        }
    }
    return false;
}

void Campaign::VisitArmoury() {
    Do("press MenuUI/Weapon");
    for (std::size_t i = 1; i < owned.size(); ++i) {
        owned[i] = !Active(Name(i) + "/Lock" + std::to_string(i));
        if (!owned[i] && !prices[i].known) {
            // A look at the weapon shows its prices.
            Do("press WeaponSelection/" + Name(i));
            prices[i] = {AskInt("text WeaponSelection/weaponGoldPrice"),
                         AskInt("text WeaponSelection/weaponCashPrice"), true};
        }
    }
    for (;;) {
        const int gold = AskInt("text WeaponSelection/gold");
        const int cash = AskInt("text WeaponSelection/cash");
        float bestOwned = 0.0f;
        for (std::size_t i = 0; i < owned.size(); ++i) {
            bestOwned = owned[i] ? std::max(bestOwned, Score(i)) : bestOwned;
        }
        std::vector<std::size_t> wanted;
        for (std::size_t i = 1; i < owned.size(); ++i) {
            const Price& p = prices[i];
            if (!owned[i] && Score(i) > bestOwned && (gold >= p.gold || cash >= p.cash)) {
                wanted.push_back(i);
            }
        }
        if (wanted.empty()) {
            break;
        }
        const std::size_t pick = *std::max_element(
            wanted.begin(), wanted.end(), [](std::size_t a, std::size_t b) { return Score(a) < Score(b); });
        Do("press WeaponSelection/" + Name(pick));
        const int goldPrice = AskInt("text WeaponSelection/weaponGoldPrice");
        const int cashPrice = AskInt("text WeaponSelection/weaponCashPrice");
        // Pay in the currency that is the richer of the two, counted at the armoury's own rate.
        const bool goldCovers = gold >= goldPrice;
        const bool cashCovers = cash >= cashPrice;
        const bool payGold = goldCovers && (!cashCovers || gold * cashPrice >= cash * goldPrice);
        if (!goldCovers && !cashCovers) {
            break;
        }
        Do(payGold ? "press WeaponSelection/GoldPrice" : "press WeaponSelection/CashPrice");
        owned[pick] = !Active(Name(pick) + "/Lock" + std::to_string(pick));
        if (!owned[pick]) {
            break;
        }
    }
    // Tapping an owned weapon equips it: the mission starts with the best one drawn.
    std::size_t best = WeaponTable::kSidearm;
    for (std::size_t i = 1; i < owned.size(); ++i) {
        if (owned[i] && (best == WeaponTable::kSidearm || Score(i) > Score(best))) {
            best = i;
        }
    }
    if (best != WeaponTable::kSidearm) {
        Do("press WeaponSelection/" + Name(best));
    }
    Do("press WeaponSelection/Cross");
}

bool Campaign::StartMission(int mission) {
    if (!Do("press LevelSelection/" + std::to_string(mission)) ||
        Ask("interactable LevelSelection/Play") != "1") {
        return false;
    }
    Do("press LevelSelection/Play");
    // The loading panel loads the mission at the end of the next frame; it starts in the one after.
    return RunUntil([this] { return Ask("scene") == "2"; }, kLoadFrames, 1) && Do("frames 1");
}

Campaign::Outcome Campaign::ReadResults(bool won) {
    Outcome out;
    out.won = won;
    if (!won) {
        return out;
    }
    for (int star = 1; star <= 3; ++star) {
        out.stars += Ask("sprite SuccessMenu/Star" + std::to_string(star)) == "RedStar" ? 1 : 0;
    }
    out.gold = AskInt("text SuccessMenu/goldReward");
    out.cash = AskInt("text SuccessMenu/cashReward");
    // The clock exactly as the results screen scored it.
    out.secondsLeft = Obtained(Ask("text SuccessMenu/time")).value_or(0);
    return out;
}

std::optional<Campaign::Outcome> Campaign::PlayMission() {
    const int limit = (HudText::SecondsLeft(Ask("text MainPanel/time")).value_or(0) + kMissionMarginSeconds) *
                      kFramesPerSecond;
    const bool decided = RunUntil(
        [this] {
            return Active("Canvas/SuccessMenu") || Active("Canvas/FailMenu") || Active("Canvas/RateMenu");
        },
        limit, kMissionPoll);
    if (!decided) {
        return std::nullopt;
    }
    const bool won = Active("Canvas/SuccessMenu");
    // A loss: the clock when the failure panel came up (a won mission reads the results' own).
    const int clock = HudText::SecondsLeft(Ask("text MainPanel/time")).value_or(0);
    if (won) {
        // The results count the rewards up and credit them; then their buttons work (and, a second
        // later, the rating prompt would take over).
        RunUntil([this] { return Ask("interactable SuccessMenu/Next") == "1" || Active("Canvas/RateMenu"); },
                 kResultsFrames);
        if (Active("Canvas/RateMenu")) {
            Do("press RateMenu/Later");
        }
    }
    Outcome out = ReadResults(won);
    if (!won) {
        out.secondsLeft = clock;
    }
    return out;
}

int Campaign::Run() {
    if (!Do("bot on") || !LeaveSplash()) {
        std::fprintf(stderr, "campaign: the main menu never came up\n");
        return 1;
    }
    VisitArmoury();
    Do("press MenuUI/Play");
    int won = 0, lost = 0, stars = 0, gold = 0, cash = 0, secondsLeft = 0;
    bool stuck = false;
    for (int mission = 1; mission <= kMissionCount && !stuck; ++mission) {
        if (CanUpgrade(AskInt("text LevelSelection/gold"), AskInt("text LevelSelection/cash"))) {
            Do("press LevelSelection/Cross");
            VisitArmoury();
            Do("press MenuUI/Play");
        }
        if (!StartMission(mission)) {
            std::fprintf(stderr, "campaign: mission %d could not be started\n", mission);
            stuck = true;
            break;
        }
        for (int replay = 0;; ++replay) {
            const std::optional<Outcome> out = PlayMission();
            if (!out) {
                std::fprintf(stderr, "campaign: mission %d was never decided\n", mission);
                stuck = true;
                break;
            }
            std::printf("mission=%d result=%s stars=%d gold=%d cash=%d seconds_left=%d\n", mission,
                        out->won ? "won" : "lost", out->stars, out->gold, out->cash, out->secondsLeft);
            std::fflush(stdout);
            stars += out->stars;
            gold += out->gold;
            cash += out->cash;
            secondsLeft += out->secondsLeft;
            if (out->won) {
                ++won;
                Do("press SuccessMenu/Next");
                // "Next" opens the menu scene on mission selection.
                RunUntil([this] { return Ask("scene") == "1" && Active("Canvas/LevelSelection"); },
                         kLoadFrames, 1);
                break;
            }
            ++lost;
            if (replay == kReplays) {
                stuck = true;
                break;
            }
            // Replayed at once from the failure panel, before its rating prompt would take over.
            if (Active("Canvas/RateMenu")) {
                Do("press RateMenu/Later");
            }
            Do("press FailMenu/Replay");
            // The mission reloads at the end of this frame and starts in the next.
            Do("frames 2");
        }
    }
    std::printf("total won=%d lost=%d stars=%d gold=%d cash=%d seconds_left=%d\n", won, lost, stars, gold,
                cash, secondsLeft);
    std::fflush(stdout);
    return won == kMissionCount ? 0 : 1;
}

} // namespace s30

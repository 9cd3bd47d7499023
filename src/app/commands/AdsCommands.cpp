// Console commands over the ad SDK: its log, closing the shown ad, the fill switch and the number of
// screens subscribed to the rewarded-ad event.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/engine/Engine.h"

namespace s30 {

namespace {

constexpr const char* kUsage = "ads log | ads close | ads fill on|off | ads subscribers";

AdsSdk& Sdk(AppContext& c) {
    AdsSdk* sdk = c.engine.Get<AdsSdk>();
    if (!sdk) {
        throw ConsoleError{"this run has no ad SDK"};
    }
    return *sdk;
}

} // namespace

void RegisterAdsCommands(AppContext& c) {
    c.console.Register("ads", kUsage, [&c](const CommandArgs& a) {
        if (a.size() == 1 && a[0] == "log") {
            for (const auto& line : Sdk(c).Log()) {
                c.console.Print(line);
            }
        } else if (a.size() == 1 && a[0] == "close") {
            if (!Sdk(c).Close()) {
                throw ConsoleError{"no ad is shown"};
            }
        } else if (a.size() == 2 && a[0] == "fill" && (a[1] == "on" || a[1] == "off")) {
            Sdk(c).SetFillEnabled(a[1] == "on");
        } else if (a.size() == 1 && a[0] == "subscribers") {
            c.console.Print(std::to_string(AdsManager::RewardedAdReward.Count()));
        } else {
            throw ConsoleError{std::string("usage: ") + kUsage};
        }
    });
    c.logClearers.push_back([&c] {
        if (AdsSdk* sdk = c.engine.Get<AdsSdk>()) {
            sdk->ClearLog();
        }
    });
}

} // namespace s30

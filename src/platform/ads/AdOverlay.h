#pragma once
// Draws what the ad SDK has on screen as UI over the game: the banner in the top strip, the
// interstitial covering the screen with its close button `AdClose`, and the rewarded video with its
// countdown. Its objects live on a persistent canvas "AdOverlay" sorted above every scene's, so a
// shown ad takes all input (its full-screen backdrop blocks the widgets under it). It follows the
// SDK in step 2 of every frame, held frames included, since Update does not run while an ad covers
// the game.
#include "platform/engine/EngineSubsystem.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class AdsSdk;
class Engine;
class GameObject;
class Text;
struct ImageData;

class AdOverlay : public EngineSubsystem, public ClickReceiver {
public:
    // `white` is a plain square for flat shapes; `card` the picture the test ads show (may be null).
    AdOverlay(Engine& engine, AdsSdk& sdk, const ImageData* white, const ImageData* card);
    ~AdOverlay() override;
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Step 2: shows the parts that match the SDK's state.
    void PollEvents(double unscaledDelta) override;
    // AdClose closes the interstitial (a rewarded video runs out first).
    void OnClick(GameObject& pressed) override;

private:
    Engine& engine;
    AdsSdk& sdk;
    GameObject* banner = nullptr;
    GameObject* interstitial = nullptr;
    GameObject* rewarded = nullptr;
    Text* countdown = nullptr;
};

} // namespace s30

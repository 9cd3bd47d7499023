/*
 * Builds the ad widgets once, hidden, and afterwards only switches them on and off. Each
 * PollEvents copies the SDK's overlay state onto the banner, the two full-screen panels and the
 * countdown text, so the SDK stays the single owner of what is shown. Input goes the other way:
 * the close button calls OnClick, which asks the SDK to close, and the panel disappears at a
 * following poll.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/AdsSdk.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace s30 {

namespace {

// Makes a stretched, full-screen coloured backdrop. With `blocks` set its image is a raycast
// target, which is what keeps taps from reaching the game underneath.
GameObject& Panel(GameObject& parent, const char* name, glm::vec4 colour, bool blocks) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.Stretch();
    rt.fullScreen = true;
    auto& image = o.AddComponent<Image>();
    image.colour = colour;
    image.raycastTarget = blocks;
    return o;
}

// Adds white text in a box 900 wide and 1.6 times the font size high, so size 30 gets a height of
// 48.
Text& Label(GameObject& parent, const char* name, const char* text, glm::vec2 anchor, glm::vec2 pos,
            float size) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<RectTransform>().Place(anchor, pos, {900.0f, size * 1.6f});
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.colour = {1.0f, 1.0f, 1.0f, 1.0f};
    return t;
}

} // namespace

AdOverlay::AdOverlay(Engine& e, AdsSdk& s, const ImageData* white, const ImageData* card)
    : EngineSubsystem(FrameSlot::Ads), engine(e), sdk(s) {
    GameObject& root = engine.persistentScene().CreateRoot("AdOverlay");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortOrder = 1000;
    canvas.bannerHeight = 0.0f;
    AdOverlay& view = *this;

    // The banner fills the top strip that every screen keeps clear.
    GameObject& banner = root.AddChild("Banner");
    // Both anchors sit on the top edge and span its width, so a width delta of 0 means full width.
    // The pivot on the top edge makes the height, 0.8 of the strip, grow downwards.
    auto& brt = banner.AddComponent<RectTransform>();
    brt.anchorMin = {0.0f, 0.0f};
    brt.anchorMax = {1.0f, 0.0f};
    brt.pivot = {0.5f, 0.0f};
    brt.sizeDelta = {0.0f, Canvas::kBannerHeight * 0.8f};
    brt.fullScreen = true;
    auto& bimg = banner.AddComponent<Image>();
    bimg.sprite = white;
    bimg.colour = {0.12f, 0.14f, 0.1f, 0.92f};
    Label(banner, "BannerText", "Test ad  |  Your game here", {0.5f, 0.5f}, {0.0f, 0.0f}, 24.0f);
    view.banner = &banner;

    GameObject& inter = Panel(root, "Interstitial", {0.05f, 0.06f, 0.05f, 0.96f}, true);
    Label(inter, "Title", "Sponsored", {0.5f, 0.1f}, {0.0f, 0.0f}, 30.0f);
    if (card) {
        GameObject& picture = inter.AddChild("Card");
        picture.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 450.0f});
        picture.AddComponent<Image>().sprite = card;
    }
    Label(inter, "Hint", "Test ad - tap X to return to the game", {0.5f, 0.92f}, {0.0f, 0.0f}, 24.0f);
    // OnClick recognises this button by its object name, so the name must stay the same in both
    // places.
    GameObject& close = inter.AddChild("AdClose");
    close.AddComponent<RectTransform>().Place({1.0f, 0.0f}, {-70.0f, 70.0f}, {96.0f, 96.0f});
    auto& cimg = close.AddComponent<Image>();
    cimg.sprite = white;
    cimg.colour = {0.85f, 0.45f, 0.1f, 1.0f};
    cimg.raycastTarget = true;
    Label(close, "X", "X", {0.5f, 0.5f}, {0.0f, 0.0f}, 44.0f);
    close.AddComponent<Button>().target = &view;
    view.interstitial = &inter;

    GameObject& rewarded = Panel(root, "RewardedVideo", {0.03f, 0.03f, 0.04f, 0.97f}, true);
    Label(rewarded, "Title", "Rewarded video: watch to earn 500 Cash", {0.5f, 0.1f}, {0.0f, 0.0f}, 30.0f);
    if (card) {
        GameObject& picture = rewarded.AddChild("Card");
        picture.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 450.0f});
        picture.AddComponent<Image>().sprite = card;
    }
    // The text is kept because PollEvents rewrites it while a video runs; the "5" is only a
    // starting value.
    view.countdown = &Label(rewarded, "Countdown", "5", {0.5f, 0.92f}, {0.0f, 0.0f}, 36.0f);
    view.rewarded = &rewarded;

    banner.SetActive(false);
    inter.SetActive(false);
    rewarded.SetActive(false);
    // Registered last, when every widget pointer that PollEvents uses has been set.
    engine.AddSubsystem(this);
}

AdOverlay::~AdOverlay() {
    engine.RemoveSubsystem(this);
}

void AdOverlay::PollEvents(double /*unscaledDelta*/) {
    if (!banner) {
        return;
    }
    // One snapshot serves all the widgets, and since it names a single shown ad, the two
    // full-screen panels are never active together.
    const AdsOverlay state = sdk.Overlay();
    banner->SetActive(state.bannerDisplayed);
    interstitial->SetActive(state.shown == ShownAd::Interstitial);
    rewarded->SetActive(state.shown == ShownAd::RewardedVideo);
    if (state.shown == ShownAd::RewardedVideo) {
        // Rounding up keeps a started second on screen: 4.2 left reads "Reward in 5" and 0.3 still
        // reads "Reward in 1".
        const int seconds = int(std::ceil(std::max(0.0, state.countdown)));
        countdown->text = seconds > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned";
    }
}

void AdOverlay::OnClick(GameObject& pressed) {
    if (pressed.name() == "AdClose") {
        sdk.Close();
    }
}

} // namespace s30

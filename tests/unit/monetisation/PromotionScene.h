#pragma once
// A small run for the promotion panels: an engine with the generated sprites, a URL opener that
// records, a configuration with a known store and lists, and a scene whose canvas holds one screen
// that the test fills with the builders.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameConfig.h"

namespace s30::testing {

inline constexpr const char* kStore = "https://store.test";
inline const std::string kPage = std::string(kStore) + "/store/apps/details?id=";

struct PromotionScene {
    using Fill = std::function<void(GameObject& screen)>;

    AssetRegistry assets{S30_ASSET_ROOT};
    UrlOpener urls{false};
    GameConfig config;
    Engine engine;

    PromotionScene() {
        config.storeAddress = kStore;
        config.promotionList = {"promo.one", "promo.two", "promo.three", "promo.four"};
        config.iconPromotionList = {"icon.one", "icon.two", "icon.three", "icon.four"};
        engine.Provide<AssetRegistry>(&assets);
        engine.Provide<UrlOpener>(&urls);
        engine.Provide<GameConfig>(&config);
    }

    // Registers scene `index` whose screen is filled by `fill`.
    void AddScene(int index, Fill fill) {
        engine.RegisterScene(index, "Scene" + std::to_string(index), [fill](Scene& scene) {
            GameObject& canvas = scene.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& screen = canvas.AddChild("Screen");
            screen.AddComponent<RectTransform>().Stretch();
            fill(screen);
        });
    }

    // Runs whole frames of 1/60 s for this much game time at time scale 1.
    void Run(double seconds) {
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) {
            engine.Frame(Engine::kFixedStep);
        }
    }

    GameObject& Object(std::string_view name) const {
        GameObject* found = nullptr;
        engine.ForEachObject([&](GameObject& o) {
            if (!found && o.name() == name) {
                found = &o;
            }
        });
        if (!found) {
            throw std::runtime_error("no object " + std::string(name));
        }
        return *found;
    }
    bool Exists(std::string_view name) const { return !engine.FindAll(name).empty(); }
    std::string SpriteOf(std::string_view name) const {
        return Object(name).GetComponent<Image>()->SpriteName();
    }
    void Tap(std::string_view name) const { Object(name).GetComponent<Button>()->Press(); }
    const std::vector<std::string>& Opened() const { return urls.opened(); }
};

} // namespace s30::testing

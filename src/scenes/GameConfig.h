#pragma once
// The game's configuration (data/config.json, or --config FILE): the store's address, the store
// identifiers of the game and of the promoted games, the developer name, the ad application key and
// the font. Scene builders hand these to the controllers' fields. Loading is all or nothing: a
// missing or malformed file, or a bad key, is an error naming the file, the key and the problem.
#include <array>
#include <optional>
#include <string>

namespace s30 {

struct GameConfig {
    std::string storeAddress;
    std::string gameId;
    std::string developerName;
    std::array<std::string, 2> ratingPromotedGames;  // the rating panel's "Ad1" and "Ad2"
    std::array<std::string, 3> loadingPromotedGames; // the menu loading panel's "Ad1" to "Ad3"
    std::array<std::string, 4> promotionList;        // in-game promotion panels, entries 1 to 4
    std::array<std::string, 4> iconPromotionList;    // the promotion icon, entries 1 to 4
    std::string adAppKey = "5c7b93fa";
    std::string fontFile; // empty: DejaVu Sans found through fontconfig
};

// Parses configuration text; `source` names the file in messages.
std::optional<GameConfig> ParseGameConfig(const std::string& text, const std::string& source,
                                          std::string& error);
std::optional<GameConfig> LoadGameConfig(const std::string& path, std::string& error);

} // namespace s30

/*
 * Turns JSON text into a GameConfig, or into one error message that begins with the source's name.
 * LoadGameConfig reads the file with a size limit and passes its bytes to ParseGameConfig, which
 * checks the keys one after another through the helpers. A helper that meets a bad value throws
 * Fail, and the parser catches it, so the first problem ends the parse and no half-filled
 * configuration gets out. Keys it does not know are ignored.
 */
#include "scenes/GameConfig.h"

#include <nlohmann/json.hpp>

#include "platform/os/BoundedFile.h"
#include "platform/os/UrlOpener.h"

namespace s30 {

namespace {

struct Fail {
    std::string message;
};

const nlohmann::json& Member(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) {
        throw Fail{std::string("key '") + key + "' is missing"};
    }
    return *it;
}

// The key is passed in only for the messages, so a list entry can be named by its position.
std::string Identifier(const nlohmann::json& value, const std::string& key) {
    if (!value.is_string()) {
        throw Fail{"key '" + key + "' must be a text"};
    }
    const std::string s = value.get<std::string>();
    if (!IsAcceptableIdentifier(s)) {
        throw Fail{"key '" + key + "' holds an identifier that starts with '-' or has control characters"};
    }
    return s;
}

// The length must match N exactly: a shorter or longer list is refused, not padded or cut.
template <std::size_t N> std::array<std::string, N> IdentifierList(const nlohmann::json& j, const char* key) {
    const auto& list = Member(j, key);
    if (!list.is_array() || list.size() != N) {
        throw Fail{std::string("key '") + key + "' must be a list of " + std::to_string(N) + " texts"};
    }
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        // A bad second entry is reported as, for example, 'ratingPromotedGames[1]', counting from
        // zero.
        out[i] = Identifier(list[i], std::string(key) + "[" + std::to_string(i) + "]");
    }
    return out;
}

} // namespace

std::optional<GameConfig> ParseGameConfig(const std::string& text, const std::string& source,
                                          std::string& error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax errors: a number too large for a double is an out_of_range error.
        error = source + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    // Only Fail is caught below, so each value's type has to be checked before get, which throws
    // the JSON library's own exception on a mismatch.
    try {
        if (!j.is_object()) {
            throw Fail{"the top level must be an object"};
        }
        GameConfig c;
        const auto& address = Member(j, "storeAddress");
        if (!address.is_string() || !IsHttpsAddress(address.get<std::string>())) {
            throw Fail{"key 'storeAddress' must be an https address such as \"https://store.example\""};
        }
        c.storeAddress = address.get<std::string>();
        c.gameId = Identifier(Member(j, "gameId"), "gameId");
        c.developerName = Identifier(Member(j, "developerName"), "developerName");
        c.ratingPromotedGames = IdentifierList<2>(j, "ratingPromotedGames");
        c.loadingPromotedGames = IdentifierList<3>(j, "loadingPromotedGames");
        c.promotionList = IdentifierList<4>(j, "promotionList");
        c.iconPromotionList = IdentifierList<4>(j, "iconPromotionList");
        // An optional key: when absent, the default in GameConfig stays, but an empty text is
        // refused. The contains test also matters because indexing a non-const object by a missing
        // key would insert a null.
        if (j.contains("adAppKey")) {
            const auto& key = j["adAppKey"];
            if (!key.is_string() || key.get<std::string>().empty()) {
                throw Fail{"key 'adAppKey' must be a non-empty text"};
            }
            c.adAppKey = key.get<std::string>();
        }
        // Unlike adAppKey, this may be empty, which means the same as leaving it out.
        if (j.contains("fontFile")) {
            if (!j["fontFile"].is_string()) {
                throw Fail{"key 'fontFile' must be a text"};
            }
            c.fontFile = j["fontFile"].get<std::string>();
        }
        return c;
    } catch (const Fail& f) {
        error = source + ": " + f.message;
        return std::nullopt;
    }
}

std::optional<GameConfig> LoadGameConfig(const std::string& path, std::string& error) {
    // A configuration is a few hundred bytes; a megabyte leaves room and stops /dev/zero.
    constexpr std::size_t kMaxConfigBytes = 1u << 20;
    // The limit is 1,048,576 bytes. A failed read passes its message on as it stands, without the
    // path being added here.
    BoundedRead read = ReadBoundedFile(path, kMaxConfigBytes);
    if (!read.bytes) {
        error = read.error;
        return std::nullopt;
    }
    return ParseGameConfig(*read.bytes, path, error);
}

} // namespace s30

/*
 * Turns the text form of the ad settings into an AdsSettings or an error message. "off" is a
 * complete setting by itself; otherwise both fill and latency are required, once each and in
 * either order. Parsing stops at the first problem, so a result carries either settings or one
 * message.
 */
#include "platform/ads/AdsSettings.h"

#include <charconv>
#include <cmath>

namespace s30 {

namespace {

// The whole text must be one finite number: "0.5x" leaves characters over, and "inf" and "nan"
// parse but are rejected by the last test.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

AdsSettingsParse Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

AdsSettingsParse ParseAdsSettings(std::string_view text) {
    if (text == "off")
        return {AdsSettings::Off(), {}};
    if (text.empty())
        return Fail("expected off or fill=F,latency=S, got nothing");

    std::optional<double> fill;
    std::optional<double> latency;
    // "fill=0.5,latency=2" takes two passes, the second finding no comma. A trailing comma leaves
    // an empty pair, which fails for want of an equals sign.
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return Fail("expected off or fill=F,latency=S, got '" + std::string(pair) + "'");
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);

        if (name == "fill") {
            // A value here means an earlier pair set it, since a failed parse returns at once.
            if (fill)
                return Fail("fill is given twice");
            fill = ParseNumber(value);
            if (!fill || *fill < 0.0 || *fill > 1.0)
                return Fail("fill must be a number from 0 to 1, got '" + std::string(value) + "'");
        } else if (name == "latency") {
            if (latency)
                return Fail("latency is given twice");
            latency = ParseNumber(value);
            if (!latency || *latency < 0.0)
                return Fail("latency must be a number of seconds, 0 or more, got '" + std::string(value) +
                            "'");
        } else {
            return Fail("unknown setting '" + std::string(name) + "' (expected fill and latency)");
        }

        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (!fill)
        return Fail("fill is missing (expected fill=F,latency=S)");
    if (!latency)
        return Fail("latency is missing (expected fill=F,latency=S)");
    return {AdsSettings{*fill, *latency}, {}};
}

} // namespace s30

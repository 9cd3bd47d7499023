// The record's safe point at a scene load: at the end of the frame the load began in, never in the
// run's first frame, once per load.
#include <gtest/gtest.h>

#include "app/RecordSafePoints.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30::test {

namespace {

// Counts safe points; holds nothing.
class CountingStore final : public PreferenceStore {
public:
    int safePoints = 0;
    int32_t GetInt(std::string_view, int32_t value) const override { return value; }
    float GetFloat(std::string_view, float value) const override { return value; }
    std::string GetString(std::string_view, std::string_view value) const override {
        return std::string(value);
    }
    void SetInt(std::string_view, int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}
    std::optional<PrefValue> Peek(std::string_view) const override { return std::nullopt; }
    void BeginTransaction() override {}
    void CommitTransaction() override {}
    void SafePoint() override { ++safePoints; }
};

} // namespace

TEST(RecordSafePointsTest, ALoadsSafePointFollowsItsFrameButNeverTheRunsFirst) {
    CountingStore store;
    Engine engine;
    RecordSafePoints safePoints(store, engine);
    engine.AddSubsystem(&safePoints);
    engine.RegisterScene(0, "A", [](Scene& s) { s.CreateRoot("A"); });
    engine.LoadSceneNow(0);
    EXPECT_EQ(store.safePoints, 0);
    // Per frame: a load requested in it, and the safe points counted at its end.
    const std::vector<std::pair<bool, int>> frames = {
        {false, 0}, {false, 1}, {false, 1}, {true, 2}, {false, 2}};
    for (std::size_t f = 0; f < frames.size(); ++f) {
        if (frames[f].first) {
            engine.LoadScene(0);
        }
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(store.safePoints, frames[f].second) << "frame " << f + 1;
    }
    engine.RemoveSubsystem(&safePoints);
}

} // namespace s30::test

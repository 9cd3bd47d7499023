// The graphics in force: the stored render scale and frame cap, held down by the battery saver
// without being written, so switching it off brings them back.
#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "record/GraphicsSettings.h"
#include "record/PlayerRecord.h"

namespace s30 {

TEST(GraphicsSettingsTest, TheBatterySaverHoldsTheStoredSettingsDownAndLeavesThemStored) {
    const struct {
        float storedScale;
        int storedCap;
        bool touch;
        bool saver;
        float scale;
        int cap;
        float particles;
    } cases[] = {
        {1.0f, 0, false, false, 1.0f, 0, 1.0f},  {1.0f, 0, false, true, 0.6f, 30, 0.5f},
        {0.5f, 60, false, true, 0.5f, 30, 0.5f}, {0.75f, 30, false, true, 0.6f, 30, 0.5f},
        {0.8f, 60, true, false, 0.8f, 60, 1.0f},
    };
    for (const auto& c : cases) {
        MemoryPreferenceStore prefs;
        PlayerRecord::SetRenderScale(prefs, c.storedScale);
        PlayerRecord::SetFrameCap(prefs, c.storedCap);
        PlayerRecord::SetSwitchSetting(prefs, RecordKeyId::BatterySaver, c.saver);
        const GraphicsSettings g = GraphicsSettings::Read(prefs, c.touch);
        EXPECT_EQ(g.renderScale, c.scale) << c.storedScale << " " << c.storedCap << " " << c.saver;
        EXPECT_EQ(g.frameCap, c.cap) << c.storedScale << " " << c.storedCap << " " << c.saver;
        EXPECT_EQ(g.effectsShare, c.particles);
        EXPECT_EQ(PlayerRecord::RenderScale(prefs, c.touch), c.storedScale);
        EXPECT_EQ(PlayerRecord::FrameCap(prefs, c.touch), c.storedCap);
    }
    MemoryPreferenceStore fresh; // a touch device's defaults, then held down
    PlayerRecord::SetSwitchSetting(fresh, RecordKeyId::BatterySaver, true);
    EXPECT_EQ(GraphicsSettings::Read(fresh, true).frameCap, 30);
    EXPECT_EQ(GraphicsSettings::Read(fresh, true).renderScale, 0.6f);
}

} // namespace s30

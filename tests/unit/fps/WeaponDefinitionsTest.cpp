// The weapon definitions: the framework fires exactly their handling, and every row's art and shot
// are assets the generator makes.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "platform/assets/AssetCatalogue.h"
#include "platform/fps/WeaponTable.h"

namespace s30 {
namespace {

// Holds the two tables together: a definition's id is its index in WeaponTable::Specs and also
// what IndexOf finds for its name, so reordering one table alone fails here. The numbers are
// compared exactly, as the framework has to use them unchanged.
TEST(WeaponDefinitionsTest, TheFrameworkFiresEachRowsHandling) {
    ASSERT_EQ(WeaponTable::Specs().size(), kWeaponDefinitions.size());
    for (const WeaponDefinition& weapon : kWeaponDefinitions) {
        SCOPED_TRACE(std::string(weapon.name()));
        const WeaponSpec& fired = WeaponTable::Specs()[std::size_t(weapon.id)];
        EXPECT_EQ(WeaponTable::IndexOf(weapon.spec.name), weapon.id);
        EXPECT_EQ(fired.damage, weapon.spec.damage);
        EXPECT_EQ(fired.roundsPerMinute, weapon.spec.roundsPerMinute);
        EXPECT_EQ(fired.magazineSize, weapon.spec.magazineSize);
        EXPECT_EQ(fired.hipSpread, weapon.spec.hipSpread);
        // Compares the text, as both are C strings whose pointers may differ.
        EXPECT_STREQ(fired.sound, weapon.spec.sound);
    }
    // -1 marks an unknown name, so a caller must check before indexing with the result.
    EXPECT_EQ(WeaponTable::IndexOf("NoSuchGun"), -1);
}

TEST(WeaponDefinitionsTest, EveryRowIsSoldRatedAndDrawnOnce) {
    std::set<std::string_view> names;
    std::set<std::string_view> art;
    for (const WeaponDefinition& weapon : kWeaponDefinitions) {
        SCOPED_TRACE(std::string(weapon.name()));
        // insert reports false for a value already in the set, which catches two rows sharing a
        // name or a picture.
        EXPECT_TRUE(names.insert(weapon.name()).second);
        EXPECT_TRUE(art.insert(weapon.art).second);
        EXPECT_FALSE(weapon.displayName.empty());
        const bool sold = weapon.id != kSidearmId;
        // The sidearm is the one weapon with no gold price, and the only one allowed a bar of 0.
        // Cash is ten times gold for every row: 30 gold would have to go with 300 cash.
        EXPECT_EQ(weapon.prices.gold > 0, sold);
        EXPECT_EQ(weapon.prices.cash, weapon.prices.gold * 10);
        for (int bars : weapon.bars) {
            EXPECT_GE(bars, sold ? 1 : 0);
            EXPECT_LE(bars, 5);
        }
        // The catalogue is searched by path, so a misspelt path fails here, with the path printed.
        bool drawn = false;
        for (const SpriteEntry& sprite : AssetCatalogue::sprites) {
            drawn = drawn || sprite.path == weapon.art;
        }
        EXPECT_TRUE(drawn) << weapon.art;
        bool heard = false;
        for (const SoundEntry& sound : AssetCatalogue::sounds) {
            heard = heard || sound.path == std::string_view(weapon.spec.sound);
        }
        EXPECT_TRUE(heard) << weapon.spec.sound;
    }
}

} // namespace
} // namespace s30

#pragma once
// Drawing recipes shared by the sprite makers: the bevelled plate that buttons, badges and icons
// are built from, metallic fills, and the table that maps each resource path to its maker.
#include "Canvas.h"
#include "Noise.h"
#include "Palette.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace s30::assetgen {

using SpriteMaker = std::function<void(Canvas&, Rng&)>;
using SoundMaker = std::function<std::vector<float>(Rng&)>;

struct MakerTable {
    std::map<std::string, SpriteMaker> sprites;
    std::map<std::string, SoundMaker> sounds;
};

struct PlateStyle {
    Color top;
    Color bottom;
    Color rim; // dark outline
    float shadowOffset = 3;
    float shadowBlur = 6;
    float bevel = 5;
    float bevelStrength = 0.45f;
    float gloss = 0.18f;
    float rimWidth = 2;
};

class ArtKit {
public:
    // Drop shadow, vertical gradient, rim, bevel and gloss: the look of every raised element.
    static void Plate(Canvas& c, const Shape& shape, const PlateStyle& style);
    // An icon glyph in cream with a dark under-shadow, readable on any plate.
    static void Glyph(Canvas& c, const Shape& shape, Color colour = Palette::Cream());
    // A brushed-metal vertical gradient for weapon parts.
    static Paint Metal(float y0, float y1, Color base);
    static PlateStyle OliveStyle();
    static PlateStyle OrangeStyle();
    static PlateStyle GunmetalStyle();
    static PlateStyle GoldStyle();
};

void AddGameplayArt(MakerTable& table);
void AddInterfaceArt(MakerTable& table);
void AddHudArt(MakerTable& table);
void AddWeaponArt(MakerTable& table);
void AddPromotionArt(MakerTable& table);
void AddScreenArt(MakerTable& table);
void AddTextures(MakerTable& table);
void AddSoundEffects(MakerTable& table);
void AddMusic(MakerTable& table);

} // namespace s30::assetgen

#pragma once
// The one military palette every sprite draws from, so the interface reads as one game.
#include "Geometry.h"

namespace s30::assetgen {

struct Palette {
    static Color Olive() { return Hex(0x5b6b2f); }
    static Color OliveDark() { return Hex(0x3a4520); }
    static Color OliveLight() { return Hex(0x87985a); }
    static Color Khaki() { return Hex(0xb8a878); }
    static Color KhakiLight() { return Hex(0xd9cca0); }
    static Color Sand() { return Hex(0xd8c08a); }
    static Color SandDark() { return Hex(0xa88a58); }
    static Color Gunmetal() { return Hex(0x2e3438); }
    static Color GunmetalLight() { return Hex(0x4f585e); }
    static Color GunmetalDark() { return Hex(0x1a1e21); }
    static Color Orange() { return Hex(0xe8891c); }
    static Color OrangeDark() { return Hex(0xa5530c); }
    static Color Gold() { return Hex(0xf2c23a); }
    static Color GoldLight() { return Hex(0xffe89a); }
    static Color GoldDark() { return Hex(0xa8761a); }
    static Color Red() { return Hex(0xc8312a); }
    static Color RedDark() { return Hex(0x7c1a16); }
    static Color Green() { return Hex(0x5fbf3a); }
    static Color GreenDark() { return Hex(0x2f6e1c); }
    static Color Cream() { return Hex(0xf4ecd4); }
    static Color Ink() { return Hex(0x141618); }
    // Told apart by players who cannot tell red from green: the HUD's colour-blind markers.
    static Color SafeBlue() { return Hex(0x56b4e9); }
    static Color SafeYellow() { return Hex(0xf0e442); }
    static Color SafeOrange() { return Hex(0xe69f00); }
    static Color Shadow(float a = 0.55f) { return {0.02f, 0.03f, 0.02f, a}; }
};

} // namespace s30::assetgen

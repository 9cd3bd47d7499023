#pragma once
// Paints: the colour of a shape at each point (flat, gradients, noise-roughened).
#include "Geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace s30::assetgen {

using Paint = std::function<Color(Vec2)>;
using Stops = std::vector<std::pair<float, Color>>; // positions 0..1 ascending

Paint Solid(Color c);
Paint Linear(Vec2 from, Vec2 to, Stops stops);
Paint Linear(Vec2 from, Color a, Vec2 to, Color b);
Paint Radial(Vec2 centre, float radius, Stops stops);
// Multiplies the brightness of `base` by 1 +/- amount of fine tileable noise (a printed, worn look).
Paint Grain(Paint base, float amount, float scale, uint32_t seed);
Color Sample(const Stops& stops, float t);

} // namespace s30::assetgen

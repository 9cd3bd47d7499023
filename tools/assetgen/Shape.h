#pragma once
// Shapes as signed distance functions in pixels (negative inside), with a bounding box so drawing
// visits only the pixels a shape can touch. Combinators keep the box conservative: a point outside
// the box is at least half a pixel outside the shape.
#include "Geometry.h"

#include <functional>
#include <vector>

namespace s30::assetgen {

struct Shape {
    std::function<float(Vec2)> distance;
    Box box;

    float operator()(Vec2 p) const { return distance(p); }
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundBox(Vec2 centre, Vec2 half, float radius);
Shape RectShape(float x0, float y0, float x1, float y1, float radius = 0);
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points, float rounding = 0);
Shape Star(Vec2 centre, float outer, float inner, int points, float rotation, float rounding = 0);
Shape Ring(Vec2 centre, float radius, float thickness);

Shape Union(const std::vector<Shape>& shapes);
Shape Union(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Grown(const Shape& s, float by);      // positive grows, negative shrinks
Shape Outline(const Shape& s, float width); // a band of the given width centred on the edge
Shape Moved(const Shape& s, Vec2 by);
Shape Turned(const Shape& s, Vec2 pivot, float angle);
Shape Resized(const Shape& s, Vec2 pivot, float factor);

} // namespace s30::assetgen

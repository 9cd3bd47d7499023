#pragma once
// An RGBA drawing surface of the asset generator. Pixels are premultiplied floats; pixel (x, y)
// covers [x, x+1) x [y, y+1) and is sampled at its centre. Shapes are anti-aliased from their
// signed distance (coverage = 0.5 - distance, clamped), so edges are smooth without supersampling.
#include "Paint.h"
#include "Shape.h"

#include <cstdint>
#include <vector>

namespace s30::assetgen {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Centre() const { return {width / 2.0f, height / 2.0f}; }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1);
    void Fill(const Shape& shape, Color colour) { Fill(shape, Solid(colour)); }
    // A blurred copy of the shape's silhouette, offset, under what is drawn next.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color colour);
    // Light from the top left: the shape's inner rim is brightened where it faces the light and
    // darkened where it faces away, over `width` pixels.
    void Bevel(const Shape& shape, float width, float strength);
    // A soft dark band just inside the edge, as if the shape were recessed.
    void InnerShadow(const Shape& shape, float width, float strength);
    // A glossy highlight over the top part of the shape.
    void Gloss(const Shape& shape, float strength);
    void Stroke(const Shape& shape, float width, Color colour) { Fill(Outline(shape, width), colour); }
    // Sets every pixel's colour directly (textures), alpha 1.
    void Set(int x, int y, Color c);
    Color Get(int x, int y) const; // straight alpha
    // Draws another canvas with its top left corner at (x, y).
    void Blit(const Canvas& other, int x, int y);

    std::vector<uint8_t> Rgba8() const;

private:
    void BlendPixel(int x, int y, Color c, float alpha);
    void Span(const Box& box, int& x0, int& y0, int& x1, int& y1) const;

    int width;
    int height;
    std::vector<float> px; // premultiplied RGBA
};

} // namespace s30::assetgen

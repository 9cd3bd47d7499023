/*
 * Draws shapes by walking the pixels around a shape's box and turning the signed distance at each
 * pixel centre into coverage. Fill, Shadow, Bevel and InnerShadow take their loop limits from Span
 * and write through BlendPixel, so each call lies over the earlier ones and their order matters.
 * Set replaces a pixel instead. Storage is premultiplied, so Get and Rgba8 divide by alpha to hand
 * back straight colour.
 */
#include "Canvas.h"

#include <cmath>

namespace s30::assetgen {

Canvas::Canvas(int w, int h) : width(w), height(h), px(size_t(w) * h * 4, 0.0f) {}

void Canvas::Span(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
    // The extra pixel on each side takes in the soft edge, which reaches half a pixel beyond the
    // outline. A box from 10.3 to 20.2 gives 9 to 22, the end being exclusive. A box wholly off
    // the canvas gives an end at or before the start, so the loops do not run.
    x0 = std::max(0, int(std::floor(box.x0 - 1)));
    y0 = std::max(0, int(std::floor(box.y0 - 1)));
    x1 = std::min(width, int(std::ceil(box.x1 + 1)));
    y1 = std::min(height, int(std::ceil(box.y1 + 1)));
}

void Canvas::BlendPixel(int x, int y, Color c, float alpha) {
    float a = Clamp01(c.a * alpha);
    if (a <= 0) {
        return;
    }
    // There is no bounds check here: callers keep x and y on the canvas. Widening to size_t first
    // keeps the index from overflowing an int.
    float* p = &px[(size_t(y) * width + x) * 4];
    // Source over destination, premultiplied. White at a = 0.5 on opaque black gives 0.5 in each
    // colour and 0.5 + 1 * 0.5 = 1 in alpha.
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    int x0, y0, x1, y1;
    Span(shape.box, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float cover = Clamp01(0.5f - shape(p));
            if (cover > 0) {
                BlendPixel(x, y, paint(p), cover * opacity);
            }
        }
    }
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color colour) {
    // As large as the canvas although only the span is written, so the blur can read past the
    // span's edges and find zeros there.
    std::vector<float> mask(size_t(width) * height, 0.0f);
    int x0, y0, x1, y1;
    // Room for the blur to spread. With a blur of 6 the radius below is 3, and three passes reach
    // 9 pixels, within the 12 added here.
    Span(shape.box.Moved(offset).Expanded(blur * 2), x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Taking the offset from the sample point moves the silhouette by plus the offset.
            mask[size_t(y) * width + x] = Clamp01(0.5f - shape(Vec2{x + 0.5f, y + 0.5f} - offset));
        }
    }
    // Three box passes each way approximate a Gaussian of about `blur` pixels.
    int r = std::max(1, int(blur / 2));
    // Holds the horizontal result, so that neither direction reads a value it has already
    // overwritten.
    std::vector<float> tmp(mask.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) {
                    int xx = x + k;
                    // Beyond the canvas counts as empty while the divisor stays the same, so a
                    // shadow thins out towards the canvas border.
                    s += (xx >= 0 && xx < width) ? mask[size_t(y) * width + xx] : 0;
                }
                tmp[size_t(y) * width + x] = s / (2 * r + 1);
            }
        }
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) {
                    int yy = y + k;
                    s += (yy >= 0 && yy < height) ? tmp[size_t(yy) * width + x] : 0;
                }
                mask[size_t(y) * width + x] = s / (2 * r + 1);
            }
        }
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The shadow is not cut out under the shape, so it shows through a translucent fill
            // drawn on top.
            BlendPixel(x, y, colour, mask[size_t(y) * width + x]);
        }
    }
}

void Canvas::Bevel(const Shape& shape, float bevelWidth, float strength) {
    int x0, y0, x1, y1;
    Span(shape.box, x0, y0, x1, y1);
    // Points towards the light. y grows downwards, so both negative parts mean up and to the left.
    const Vec2 light{-0.5f, -0.85f};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = shape(p);
            float cover = Clamp01(0.5f - d);
            if (cover <= 0 || -d > bevelWidth) {
                continue;
            }
            // Differences of the distance across one pixel give its slope, which points outwards
            // from the shape.
            Vec2 n{shape(p + Vec2{0.5f, 0}) - shape(p - Vec2{0.5f, 0}),
                   shape(p + Vec2{0, 0.5f}) - shape(p - Vec2{0, 0.5f})};
            float len = Length(n);
            // The slope vanishes where opposite edges are equally far, as at the centre of a
            // circle, and dividing by its length would then blow up.
            if (len < 1e-4f) {
                continue;
            }
            // Outward normal facing the light means a lit rim.
            float k = Dot(n * (1 / len), light) * -1;
            float profile = 1 - SmoothStep(0, bevelWidth, -d);
            float amount = strength * profile * cover * std::abs(k);
            // On a top edge the outward normal is (0, -1), so k is -0.85 and the pixel is
            // lightened. A bottom edge gives 0.85 and is darkened.
            BlendPixel(x, y, k < 0 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1}, amount);
        }
    }
}

void Canvas::InnerShadow(const Shape& shape, float w, float strength) {
    int x0, y0, x1, y1;
    Span(shape.box, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = shape(p);
            float cover = Clamp01(0.5f - d);
            if (cover <= 0) {
                continue;
            }
            // Squared below, so the dark band hugs the edge: where k is 0.5 only a quarter of the
            // strength is left.
            float k = 1 - SmoothStep(0, w, -d);
            BlendPixel(x, y, Color{0, 0, 0, 1}, strength * k * k * cover);
        }
    }
}

void Canvas::Gloss(const Shape& shape, float strength) {
    Box b = shape.box;
    float h = b.y1 - b.y0;
    Shape upper =
        Intersect(shape, Ellipse({(b.x0 + b.x1) / 2, b.y0 - h * 0.1f}, {(b.x1 - b.x0) * 0.75f, h * 0.55f}));
    // For a shape 100 pixels high the ellipse is centred 10 above the top and reaches 55 down,
    // ending at 45, just before the gradient fades out at 50. The shrink keeps the highlight off
    // the edge.
    Fill(Grown(upper, -1.5f),
         Linear({0, b.y0}, Color{1, 1, 1, strength}, {0, b.y0 + h * 0.5f}, Color{1, 1, 1, 0}));
}

void Canvas::Set(int x, int y, Color c) {
    float* p = &px[(size_t(y) * width + x) * 4];
    p[0] = Clamp01(c.r) * c.a;
    p[1] = Clamp01(c.g) * c.a;
    p[2] = Clamp01(c.b) * c.a;
    p[3] = c.a;
}

Color Canvas::Get(int x, int y) const {
    const float* p = &px[(size_t(y) * width + x) * 4];
    // An empty pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (p[3] <= 0) {
        return {0, 0, 0, 0};
    }
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::Blit(const Canvas& other, int ox, int oy) {
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) {
            int tx = ox + x, ty = oy + y;
            // Lets the other canvas hang over any side, negative offsets included.
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) {
                continue;
            }
            Color c = other.Get(x, y);
            // Get returned straight colour, so alpha goes in once as the blend factor and
            // BlendPixel does the premultiplying.
            BlendPixel(tx, ty, {c.r, c.g, c.b, 1}, c.a);
        }
    }
}

std::vector<uint8_t> Canvas::Rgba8() const {
    std::vector<uint8_t> out(px.size());
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = Clamp01(px[i + 3]);
        for (int c = 0; c < 3; ++c) {
            // Rounds to nearest: half intensity, 127.5, becomes 128. A fully transparent pixel is
            // written as black.
            float v = a > 0 ? Clamp01(px[i + c] / a) : 0;
            out[i + c] = uint8_t(std::lround(v * 255));
        }
        out[i + 3] = uint8_t(std::lround(a * 255));
    }
    return out;
}

} // namespace s30::assetgen

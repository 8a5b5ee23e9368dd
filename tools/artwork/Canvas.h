// A picture in memory with colour and coverage per pixel, and the painting operations that all
// artwork is made of.
#pragma once

#include "Shape.h"

#include <functional>
#include <vector>

namespace brixo::art {

// A colour with components from 0 to 1; A is the opacity.
struct Rgba {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;
};

// The colour (r, g, b) given in 0..255.
Rgba Rgb(int r, int g, int b, float alpha = 1);
Rgba Mix(Rgba a, Rgba b, float t);
// Darker (factor below 1) or brighter (above 1); the opacity stays.
Rgba Scale(Rgba colour, float factor);
// Mixed towards white by t.
Rgba Lighter(Rgba colour, float t);
Rgba WithAlpha(Rgba colour, float alpha);

// The colour a shape takes at a point.
using Shader = std::function<Rgba(Vec)>;
Shader Solid(Rgba colour);
// From `top` at height y0 to `bottom` at height y1.
Shader Vertical(float y0, Rgba top, float y1, Rgba bottom);
// From `from` at point a to `to` at point b, constant across.
Shader Linear(Vec a, Rgba from, Vec b, Rgba to);
// From `inner` at the centre to `outer` at `radius` and beyond.
Shader Radial(Vec centre, float radius, Rgba inner, Rgba outer);

class Canvas {
public:
    // A canvas of the given size covered with `fill` (transparent by default).
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour at a pixel with its opacity; outside the canvas transparent.
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba colour);
    // Paints `colour` over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Rgba colour, float coverage = 1);

    // Paints every pixel whose centre lies inside the shape, with smooth edges.
    void Fill(const Shape& shape, const Shader& shader);
    void Fill(const Shape& shape, Rgba colour);
    // Paints the shape and, first, a band of `width` pixels of `outline` around it.
    void FillOutlined(const Shape& shape, const Shader& shader, Rgba outline, float width);
    // Paints the shader over the whole canvas.
    void Paint(const Shader& shader);
    // Changes every pixel through `change` (x, y, old colour -> new colour).
    void Adjust(const std::function<Rgba(int, int, Rgba)>& change);
    // Paints `source` over this canvas with its top-left corner at (x, y).
    void Draw(const Canvas& source, int x, int y);
    // A soft copy of the coverage of this canvas in `colour`, spread over `radius` pixels: a
    // shadow or glow to paint below it.
    Canvas Blurred(Rgba colour, int radius) const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_; // premultiplied by A
};

} // namespace brixo::art

// The drawing kit of all icons: an icon is designed on a square grid (16 units for the small
// ones) and painted into a cell of any size, with dark outlines and a fill lit from the upper
// left, so that icons of every strip share one look.
#pragma once

#include "Canvas.h"

#include <functional>
#include <vector>

namespace brixo::art {

// The outline colour of every icon: a warm near-black.
Rgba OutlineColour();

class Pen {
public:
    // Paints into `canvas`, mapping the grid of `units` onto the square of `size` pixels at
    // (left, top).
    Pen(Canvas& canvas, float left, float top, float size, float units = 16);

    Canvas& Target() { return canvas_; }
    // A grid point and a grid length in pixels.
    Vec P(float x, float y) const;
    float L(float length) const { return length * scale_; }
    std::vector<Vec> Points(const std::vector<Vec>& gridPoints) const;

    Shape Circle(float x, float y, float r) const;
    Shape Ellipse(float x, float y, float rx, float ry) const;
    Shape Rect(float x, float y, float width, float height, float radius = 0) const;
    Shape Poly(const std::vector<Vec>& gridPoints) const;
    // A stroke through grid points, `halfWidth` grid units to each side.
    Shape Line(const std::vector<Vec>& gridPoints, float halfWidth) const;

    // A body: the outline around it, the fill lit from the upper left.
    void Body(const Shape& shape, Rgba colour);
    // The same with an own fill.
    void Body(const Shape& shape, const Shader& fill);
    // Painted as it is, without outline.
    void Flat(const Shape& shape, Rgba colour);
    void Flat(const Shape& shape, const Shader& fill);
    // The width of the outline in pixels.
    float OutlineWidth() const { return outline_; }

private:
    Canvas& canvas_;
    Vec origin_;
    float scale_;
    float outline_;
};

// Paints one icon with a pen.
using IconPainter = std::function<void(Pen&)>;

// A strip of icons side by side, each `cellWidth` x `cellHeight` pixels, on a transparent
// canvas; each painter gets a pen whose grid of `units` spans the cell's height.
Canvas PaintStrip(int cellWidth, int cellHeight, const std::vector<IconPainter>& icons,
                  float units = 16);

} // namespace brixo::art

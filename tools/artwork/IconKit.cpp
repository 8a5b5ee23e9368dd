// The pen of the icons and the strips they are laid out in.
#include "IconKit.h"

#include <algorithm>

namespace brixo::art {

Rgba OutlineColour() {
    return Rgb(38, 26, 20);
}

// scale_ turns grid units into pixels, and the outline grows with it but never goes below one
// pixel. A 16-pixel square on the 16-unit grid gives scale 1 and outline 1.05; a 70-pixel square
// gives scale 4.375 and about 2.74.
Pen::Pen(Canvas& canvas, float left, float top, float size, float units)
    : canvas_(canvas), origin_{left, top}, scale_(size / units),
      outline_(std::max(1.f, 0.55f + 0.5f * size / units)) {}

Vec Pen::P(float x, float y) const {
    // Grid (0, 0) lands on (left, top), and grid (units, units) lands on the far corner of the
    // square.
    return {origin_.X + x * scale_, origin_.Y + y * scale_};
}

std::vector<Vec> Pen::Points(const std::vector<Vec>& gridPoints) const {
    std::vector<Vec> points;
    for (Vec p : gridPoints)
        points.push_back(P(p.X, p.Y));
    return points;
}

Shape Pen::Circle(float x, float y, float r) const {
    return art::Circle(P(x, y), L(r));
}

Shape Pen::Ellipse(float x, float y, float rx, float ry) const {
    return art::Ellipse(P(x, y), L(rx), L(ry));
}

Shape Pen::Rect(float x, float y, float width, float height, float radius) const {
    const Vec p = P(x, y);
    // Only the corner goes through P; width, height and radius are lengths, so they are only
    // scaled.
    return RoundRect(p.X, p.Y, L(width), L(height), L(radius));
}

Shape Pen::Poly(const std::vector<Vec>& gridPoints) const {
    return Polygon(Points(gridPoints));
}

Shape Pen::Line(const std::vector<Vec>& gridPoints, float halfWidth) const {
    return Polyline(Points(gridPoints), L(halfWidth));
}

void Pen::Body(const Shape& shape, Rgba colour) {
    const Box& b = shape.Bounds;
    // The gradient runs across the shape's bounding box, lighter at its top-left corner and darker
    // at its bottom-right.
    Body(shape, Linear({b.X0, b.Y0}, Lighter(colour, 0.35f), {b.X1, b.Y1}, Scale(colour, 0.75f)));
}

void Pen::Body(const Shape& shape, const Shader& fill) {
    canvas_.FillOutlined(shape, fill, OutlineColour(), outline_);
}

void Pen::Flat(const Shape& shape, Rgba colour) {
    canvas_.Fill(shape, colour);
}

void Pen::Flat(const Shape& shape, const Shader& fill) {
    canvas_.Fill(shape, fill);
}

Canvas PaintStrip(int cellWidth, int cellHeight, const std::vector<IconPainter>& icons,
                  float units) {
    // One cell high and as wide as all cells together. An empty list gives a zero-width canvas.
    Canvas strip(cellWidth * static_cast<int>(icons.size()), cellHeight);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Each icon is painted on its own canvas so that nothing spills into its neighbours.
        Canvas cell(cellWidth, cellHeight);
        // The grid spans the cell's height; on a cell wider than tall, the part past the square is
        // reached with grid x beyond `units`.
        Pen pen(cell, 0, 0, static_cast<float>(cellHeight), units);
        icons[i](pen);
        // Cell i lands at x = i * cellWidth, so the third of three 16-pixel cells starts at x =
        // 32.
        strip.Draw(cell, static_cast<int>(i) * cellWidth, 0);
    }
    return strip;
}

} // namespace brixo::art

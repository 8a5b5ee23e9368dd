// Colours, shaders and the canvas's painting operations.
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace brixo::art {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Pixels are stored multiplied by their opacity so that Blend can lay one colour over another with
// plain sums. For example, (1, 0, 0, 0.5) is stored as (0.5, 0, 0, 0.5).
Rgba Premultiplied(Rgba c) {
    return {c.R * c.A, c.G * c.A, c.B * c.A, c.A};
}

// Returns where p projects onto the line from a to b, as a fraction clamped to 0..1. For a=(0,0),
// b=(0,10) and p=(3,4) the result is 40/100 = 0.4. When a and b are the same point the result is
// 0, so the shader gives its start colour.
float Progress(Vec a, Vec b, Vec p) {
    const Vec ab = b - a;
    const float lengthSquared = ab.X * ab.X + ab.Y * ab.Y;
    if (lengthSquared == 0)
        return 0;
    return Clamp01(((p.X - a.X) * ab.X + (p.Y - a.Y) * ab.Y) / lengthSquared);
}

} // namespace

Rgba Rgb(int r, int g, int b, float alpha) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            alpha};
}

// Because t is clamped, a Radial shader gives exactly `outer` at its radius and beyond.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = Clamp01(t);
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
            a.A + (b.A - a.A) * t};
}

// Results are clamped, so brightening saturates: 0.8 scaled by 1.5 gives 1, not 1.2.
Rgba Scale(Rgba colour, float factor) {
    return {Clamp01(colour.R * factor), Clamp01(colour.G * factor), Clamp01(colour.B * factor),
            colour.A};
}

Rgba Lighter(Rgba colour, float t) {
    return Mix(colour, {1, 1, 1, colour.A}, t);
}

Rgba WithAlpha(Rgba colour, float alpha) {
    return {colour.R, colour.G, colour.B, alpha};
}

Shader Solid(Rgba colour) {
    return [colour](Vec) { return colour; };
}

// Both points sit at x 0, so the projection depends only on the height of the point.
Shader Vertical(float y0, Rgba top, float y1, Rgba bottom) {
    return Linear({0, y0}, top, {0, y1}, bottom);
}

Shader Linear(Vec a, Rgba from, Vec b, Rgba to) {
    return [=](Vec p) { return Mix(from, to, Progress(a, b, p)); };
}

Shader Radial(Vec centre, float radius, Rgba inner, Rgba outer) {
    return [=](Vec p) { return Mix(inner, outer, Length(p - centre) / radius); };
}

// The pixels are kept row by row, with pixel (x, y) at index y * width + x. The product is taken
// in size_t so that it does not overflow int.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), Premultiplied(fill)) {}

// This undoes the premultiplication. A pixel with no opacity has no colour that could be
// recovered, so it comes back as all zeros.
Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    const Rgba& p =
        pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    if (p.A <= 0)
        return {0, 0, 0, 0};
    return {p.R / p.A, p.G / p.A, p.B / p.A, p.A};
}

void Canvas::Set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        Premultiplied(colour);
}

void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const float a = Clamp01(colour.A * coverage);
    if (a <= 0)
        return;
    Rgba& p =
        pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    p.R = colour.R * a + p.R * (1 - a);
    p.G = colour.G * a + p.G * (1 - a);
    p.B = colour.B * a + p.B * (1 - a);
    p.A = a + p.A * (1 - a);
}

void Canvas::Fill(const Shape& shape, const Shader& shader) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.Bounds.X0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.Bounds.Y0)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.Bounds.X1)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.Bounds.Y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float coverage = Clamp01(0.5f - shape.Distance(centre));
            if (coverage > 0)
                Blend(x, y, shader(centre), coverage);
        }
}

void Canvas::Fill(const Shape& shape, Rgba colour) {
    Fill(shape, Solid(colour));
}

// The shape painted second covers the inner part of the grown shape, so only a band of the outline
// stays visible around it.
void Canvas::FillOutlined(const Shape& shape, const Shader& shader, Rgba outline, float width) {
    Fill(Grow(shape, width), outline);
    Fill(shape, shader);
}

void Canvas::Paint(const Shader& shader) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            Blend(x, y, shader({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
}

// `change` gets the straight colour from Get, so transparent pixels arrive as all zeros. Its
// result replaces the pixel rather than being blended over it.
void Canvas::Adjust(const std::function<Rgba(int, int, Rgba)>& change) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            Set(x, y, change(x, y, Get(x, y)));
}

// Transparent source pixels are skipped, and pixels that fall outside this canvas are dropped by
// Blend.
void Canvas::Draw(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy)
        for (int sx = 0; sx < source.width_; ++sx) {
            const Rgba c = source.Get(sx, sy);
            if (c.A > 0)
                Blend(x + sx, y + sy, c);
        }
}

// Only the source opacity is blurred, and its colours are ignored. Each sum is divided by the full
// window of 2*radius+1 even at the borders, so coverage fades near the edges. With radius 1, a
// lone opaque pixel becomes 1/3 after the first pass and 1/9 after the second.
Canvas Canvas::Blurred(Rgba colour, int radius) const {
    // Two passes of a box filter over the opacity, first across, then down.
    const auto blurLine = [radius](const std::vector<float>& in, int count, int stride,
                                   size_t start, std::vector<float>& out) {
        for (int i = 0; i < count; ++i) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                if (j >= 0 && j < count)
                    sum += in[start + static_cast<size_t>(j) * static_cast<size_t>(stride)];
            }
            out[start + static_cast<size_t>(i) * static_cast<size_t>(stride)] =
                sum / static_cast<float>(2 * radius + 1);
        }
    };
    std::vector<float> alpha(pixels_.size()), across(pixels_.size()), down(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i)
        alpha[i] = pixels_[i].A;
    for (int y = 0; y < height_; ++y)
        blurLine(alpha, width_, 1, static_cast<size_t>(y) * static_cast<size_t>(width_), across);
    for (int x = 0; x < width_; ++x)
        blurLine(across, height_, width_, static_cast<size_t>(x), down);
    // The result starts transparent. Each pixel then gets `colour`, with opacity colour.A times
    // the blurred coverage.
    Canvas result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            result.Set(
                x, y,
                WithAlpha(colour,
                          colour.A * down[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                                          static_cast<size_t>(x)]));
    return result;
}

} // namespace brixo::art

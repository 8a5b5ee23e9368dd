// The pen strokes of each letter and the drawing of laid-out text.
#include "StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace brixo::art {
namespace {

// A letter in a box one unit high: 0 is the top of the capitals, 1 the baseline, 0.38 the top of
// small letters. Ink is how wide the strokes reach.
struct Glyph {
    // Horizontal advance in box units; LayOutText multiplies it by capHeight. 'i' and '.' have 0,
    // so their spacing comes only from the pen and the gap.
    float Ink = 0;
    // Pen lines in box units, each an open polyline. A line of one point, as in 'i', '.' and '?',
    // has no segments, and NearestStroke measures the distance to that point alone.
    std::vector<std::vector<Vec>> Lines;
};

// Concatenates the parts in the given order, so a stem, an arc and a tail form one continuous
// stroke.
std::vector<Vec> Joined(std::initializer_list<std::vector<Vec>> parts) {
    std::vector<Vec> line;
    for (const auto& part : parts)
        Append(line, part);
    return line;
}

// Only the characters entered here get glyphs; FindGlyph returns null for every other character. x
// runs from 0 to the glyph's Ink and y from 0 at the capital top to 1 at the baseline.
std::map<char, Glyph> MakeGlyphs() {
    std::map<char, Glyph> g;
    // Capitals.
    g['B'] = {0.6f,
              {{{0, 0}, {0, 1}},
               Joined({{{0, 0}, {0.32f, 0}},
                       Arc({0.32f, 0.24f}, 0.24f, 0.24f, -90, 90, 12),
                       {{0.32f, 0.48f}, {0, 0.48f}}}),
               Joined({{{0, 0.48f}, {0.34f, 0.48f}},
                       Arc({0.34f, 0.74f}, 0.26f, 0.26f, -90, 90, 12),
                       {{0.34f, 1}, {0, 1}}})}};
    g['D'] = {0.64f,
              {{{0, 0}, {0, 1}},
               Joined({{{0, 0}, {0.22f, 0}},
                       Arc({0.22f, 0.5f}, 0.42f, 0.5f, -90, 90, 20),
                       {{0.22f, 1}, {0, 1}}})}};
    g['F'] = {0.5f, {{{0.5f, 0}, {0, 0}, {0, 1}}, {{0, 0.48f}, {0.4f, 0.48f}}}};
    // The arc spans from -40 to -340 degrees, which is 300 degrees of the ellipse. The bar then
    // runs from x 0.68 inwards to 0.4 at y 0.56.
    g['G'] = {0.68f,
              {Joined({Arc({0.36f, 0.5f}, 0.34f, 0.5f, -40, -340, 30),
                       {{0.68f, 0.56f}, {0.4f, 0.56f}}})}};
    g['M'] = {0.76f, {{{0, 1}, {0, 0}, {0.38f, 0.62f}, {0.76f, 0}, {0.76f, 1}}}};
    g['O'] = {0.74f, {Arc({0.37f, 0.5f}, 0.37f, 0.5f, 0, 360, 32)}};
    g['P'] = {0.56f,
              {Joined({{{0, 1}, {0, 0}, {0.3f, 0}},
                       Arc({0.3f, 0.26f}, 0.26f, 0.26f, -90, 90, 12),
                       {{0.3f, 0.52f}, {0, 0.52f}}})}};
    g['S'] = {0.56f,
              {Smooth({{0.54f, 0.12f},
                       {0.3f, 0},
                       {0.05f, 0.2f},
                       {0.28f, 0.48f},
                       {0.53f, 0.74f},
                       {0.28f, 1},
                       {0.01f, 0.87f}})}};
    g['V'] = {0.68f, {{{0, 0}, {0.34f, 1}, {0.68f, 0}}}};
    g['X'] = {0.64f, {{{0, 0}, {0.64f, 1}}, {{0.64f, 0}, {0, 1}}}};
    // Small letters.
    g['e'] = {0.56f,
              {Joined({{{0.01f, 0.69f}, {0.56f, 0.69f}},
                       Arc({0.28f, 0.69f}, 0.28f, 0.31f, 0, -310, 26)})}};
    // The stem and the dot share x 0, so the letter's width is just the pen spacing around it.
    g['i'] = {0, {{{0, 0.38f}, {0, 1}}, {{0, 0.13f}}}};
    g['n'] = {
        0.5f,
        {{{0, 0.38f}, {0, 1}},
         Joined({Smooth({{0, 0.6f}, {0.14f, 0.42f}, {0.32f, 0.38f}, {0.47f, 0.47f}, {0.5f, 0.62f}}),
                 {{0.5f, 1}}})}};
    g['o'] = {0.58f, {Arc({0.29f, 0.69f}, 0.29f, 0.31f, 0, 360, 28)}};
    g['r'] = {
        0.4f,
        {{{0, 0.38f}, {0, 1}}, Smooth({{0, 0.62f}, {0.12f, 0.43f}, {0.26f, 0.38f}, {0.4f, 0.4f}})}};
    g['s'] = {0.46f,
              {Smooth({{0.45f, 0.45f},
                       {0.24f, 0.38f},
                       {0.03f, 0.5f},
                       {0.23f, 0.68f},
                       {0.45f, 0.85f},
                       {0.24f, 1},
                       {0, 0.93f}})}};
    g['x'] = {0.5f, {{{0, 0.38f}, {0.5f, 1}}, {{0.5f, 0.38f}, {0, 1}}}};
    // Digits and signs.
    g['1'] = {0.3f, {{{0, 0.2f}, {0.3f, 0}, {0.3f, 1}}}};
    g['2'] = {0.56f,
              {Joined({Smooth({{0.02f, 0.2f}, {0.28f, 0}, {0.54f, 0.2f}, {0.46f, 0.46f}, {0, 1}}),
                       {{0.58f, 1}}})}};
    g['3'] = {
        0.54f,
        {Joined({Smooth({{0.02f, 0.12f}, {0.28f, 0}, {0.5f, 0.2f}, {0.2f, 0.46f}}),
                 Smooth({{0.2f, 0.46f}, {0.52f, 0.62f}, {0.45f, 0.92f}, {0.22f, 1}, {0, 0.9f}})})}};
    g['4'] = {0.62f, {{{0.46f, 1}, {0.46f, 0}, {0, 0.68f}, {0.62f, 0.68f}}}};
    // A single point on the baseline, with no advance of its own.
    g['.'] = {0, {{{0, 1}}}};
    g['?'] = {0.5f,
              {Smooth({{0.0f, 0.2f}, {0.24f, 0}, {0.5f, 0.2f}, {0.25f, 0.5f}, {0.25f, 0.68f}}),
               {{0.25f, 1}}}};
    return g;
}

// The table is built on the first call and then shared. A null result, for example for ' ', makes
// LayOutText advance by a space.
const Glyph* FindGlyph(char c) {
    static const std::map<char, Glyph> glyphs = MakeGlyphs();
    const auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
}

// A space's advance as a fraction of the cap height: at capHeight 20 it is 4.4 pixels, on top of
// the usual pen-and-gap spacing.
constexpr float kSpaceWidth = 0.22f;

// The nearest point of the pen lines: its distance and the unit direction from it to `p`.
struct Nearest {
    float Distance;
    Vec Direction;
};

// Checks every segment of every line. It projects p onto the segment, with t clamped to [0, 1] so
// the point stays on the segment. Example: for the segment (0,0)-(10,0) and p (4,3), t is 0.4 and
// the nearest point is (4,0), at distance 3 with direction (0,1). A zero-length segment uses its
// start.
Nearest NearestStroke(const TextStrokes& text, Vec p) {
    // With no lines at all, the result keeps this huge distance and a zero direction.
    Nearest best{1e9f, {0, 0}};
    const auto consider = [&](Vec q) {
        const float d = Length(p - q);
        if (d < best.Distance)
            best = {d, d > 0 ? (p - q) * (1 / d) : Vec{0, 0}};
    };
    for (const auto& line : text.Lines) {
        // Counts the first point separately, so one-point lines, which have no segments, are still
        // reached.
        consider(line.front());
        for (size_t i = 1; i < line.size(); ++i) {
            const Vec a = line[i - 1];
            const Vec ab = line[i] - a;
            const float lengthSquared = ab.X * ab.X + ab.Y * ab.Y;
            const float t =
                lengthSquared > 0
                    ? std::clamp(((p.X - a.X) * ab.X + (p.Y - a.Y) * ab.Y) / lengthSquared, 0.f,
                                 1.f)
                    : 0.f;
            consider(a + ab * t);
        }
    }
    return best;
}

} // namespace

// The cursor starts at penRadius so the left pen edge touches x 0, and y is shifted by penRadius
// for the same reason. Example: "1" at capHeight 20 with pen 2 puts ink from x 2 to 8, leaves the
// cursor at 8, and gives width 10 and height 24.
TextStrokes LayOutText(std::string_view text, float capHeight, float penRadius, float gap) {
    TextStrokes out;
    out.PenRadius = penRadius;
    float cursor = penRadius;
    bool first = true;
    for (char c : text) {
        // Each character after the first is pushed right by one pen diameter plus the gap, and
        // this includes characters that follow a space.
        if (!first)
            cursor += 2 * penRadius + gap;
        first = false;
        const Glyph* glyph = FindGlyph(c);
        if (!glyph) {
            cursor += kSpaceWidth * capHeight;
            continue;
        }
        for (const auto& line : glyph->Lines) {
            std::vector<Vec> placed;
            for (Vec p : line)
                placed.push_back({cursor + p.X * capHeight, penRadius + p.Y * capHeight});
            out.Lines.push_back(std::move(placed));
        }
        cursor += glyph->Ink * capHeight;
    }
    // Adds the right pen edge. Empty text gives width 2 * penRadius.
    out.Width = cursor + penRadius;
    out.Height = capHeight + 2 * penRadius;
    return out;
}

TextStrokes MovedTo(TextStrokes text, Vec topLeft) {
    for (auto& line : text.Lines)
        for (Vec& p : line)
            p = p + topLeft;
    return text;
}

TextStrokes CentredOn(TextStrokes text, Vec centre) {
    const Vec topLeft{centre.X - text.Width / 2, centre.Y - text.Height / 2};
    return MovedTo(std::move(text), topLeft);
}

// Starts from the first line, so the text needs at least one drawn character.
Shape TextShape(const TextStrokes& text) {
    Shape shape = Polyline(text.Lines.front(), text.PenRadius);
    for (size_t i = 1; i < text.Lines.size(); ++i)
        shape = Union(std::move(shape), Polyline(text.Lines[i], text.PenRadius));
    return shape;
}

// Painting order: shadow, then outline band, then lit body. Each layer covers the one before, so
// the outline stays visible only as a band OutlineWidth wide.
void DrawRaisedText(Canvas& canvas, const TextStrokes& text, const RaisedStyle& style) {
    const Shape shape = TextShape(text);
    const Shape outlined = Grow(shape, style.OutlineWidth);

    // The silhouette is blurred on its own canvas, the size of the target, so the blur never
    // touches what is already drawn. The offset is truncated to whole pixels.
    Canvas silhouette(canvas.Width(), canvas.Height());
    silhouette.Fill(outlined, Rgba{0, 0, 0, 1});
    const Canvas shadow = silhouette.Blurred({0, 0, 0, style.ShadowOpacity}, style.ShadowBlur);
    canvas.Draw(shadow, static_cast<int>(style.ShadowOffset.X),
                static_cast<int>(style.ShadowOffset.Y));
    canvas.Fill(outlined, style.Outline);

    // Each point of a letter is lit as if the stroke were a round bar lying on the picture.
    const float r = text.PenRadius;
    // Light from the upper left and in front (y grows downwards). Its length is about 0.999, so it
    // is used as a unit vector.
    const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    const float top = shape.Bounds.Y0;
    const float bottom = shape.Bounds.Y1;
    canvas.Fill(shape, [&](Vec p) {
        const Nearest nearest = NearestStroke(text, p);
        // t is 0 on the centre line of a stroke and 1 at the pen edge. The normal leans outwards
        // by t, and nz comes from the unit circle, as on a round bar. Example: at t 0.6 the normal
        // is (0.6 * direction, 0.8).
        const float t = std::min(nearest.Distance / r, 1.f);
        const float nx = nearest.Direction.X * t;
        const float ny = nearest.Direction.Y * t;
        const float nz = std::sqrt(std::max(0.f, 1 - t * t));
        const float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
        // Half-way vector between the light and the viewer for the shine.
        const float hx = lx, hy = ly, hz = lz + 1;
        const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        const float shine = std::pow(std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl), 24.f);
        // Body colour runs from Top at the top of the shape's bounds to Bottom at its bottom.
        const Rgba base = Mix(style.Top, style.Bottom, (p.Y - top) / (bottom - top));
        // Brightness goes from 0.45 where unlit to about 1.2 where fully lit. On a stroke centre,
        // diffuse is 0.66, so the factor is 0.945.
        return Lighter(Scale(base, 0.45f + 0.75f * diffuse), 0.55f * shine);
    });
}

} // namespace brixo::art

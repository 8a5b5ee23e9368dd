// Landscape pieces painted with shapes and noise.
#include "Scenery.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brixo::art {
namespace {

// Multiplying by this turns degrees into radians.
constexpr float kDegree = std::numbers::pi_v<float> / 180;

} // namespace

void PaintSky(Canvas& canvas, float y0, Rgba top, float y1, Rgba horizon) {
    canvas.Paint(Vertical(y0, top, y1, horizon));
}

// Samples the noise along the single row y = 0.5, one value per column, with four octaves and no
// tile size. The 0..1 result is recentred to −1..1, so the line stays within base ± amplitude.
// Smaller y is higher on the canvas, so noise above 0.5 raises the hill.
std::vector<float> HillLine(int width, float base, float amplitude, float cell, uint32_t seed) {
    std::vector<float> line;
    for (int x = 0; x < width; ++x)
        line.push_back(base -
                       amplitude *
                           (FractalNoise(static_cast<float>(x), 0.5f, cell, 4, seed) - 0.5f) * 2);
    return line;
}

void PaintBelow(Canvas& canvas, const std::vector<float>& line, const Shader& fill) {
    // Stops at the shorter of the canvas width and the line, so a line of any length can be
    // passed.
    for (int x = 0; x < canvas.Width() && x < static_cast<int>(line.size()); ++x) {
        const float edge = line[static_cast<size_t>(x)];
        // Starts one row above the row that holds the edge, so the partly covered pixel is
        // included. The max keeps a line above the canvas from giving negative rows.
        for (int y = std::max(0, static_cast<int>(edge) - 1); y < canvas.Height(); ++y) {
            // Row y covers y..y+1, and the part below the edge is y + 1 − edge. With an edge at
            // 20.3, row 19 gets 0, row 20 gets 0.7 and row 21 and below get 1.
            const float coverage = std::clamp(static_cast<float>(y) + 1 - edge, 0.f, 1.f);
            canvas.Blend(x, y, fill({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}),
                         coverage);
        }
    }
}

// Puts a blade on every second column. The four Scatter calls per blade run in a fixed order, so
// reordering them changes every blade drawn for the same seed.
void PaintGrass(Canvas& canvas, const std::vector<float>& line, Rgba colour, uint32_t seed) {
    Scatter scatter(seed);
    for (size_t x = 0; x < line.size(); x += 2) {
        const float height = scatter.Between(1.5f, 5);
        const float lean = scatter.Between(-1.5f, 1.5f);
        // The foot sits 1.5 pixels below the line, so the base of each blade is buried in the
        // ground.
        const Vec foot{static_cast<float>(x) + 0.5f, line[x] + 1.5f};
        const Rgba blade = Scale(colour, scatter.Between(0.8f, 1.2f));
        canvas.Fill(Segment(foot, {foot.X + lean, foot.Y - height}, 0.45f), blade);
    }
}

void PaintCloud(Canvas& canvas, Vec centre, float width, Rgba colour, uint32_t seed) {
    Scatter scatter(seed);
    const float half = width / 2;
    // A flat ellipse, the full width across and 0.16 × width tall, forms the base. Six random
    // circles are then merged onto it.
    Shape cloud = Ellipse(centre, half, width * 0.16f);
    for (int i = 0; i < 6; ++i) {
        const float along = scatter.Between(-0.65f, 0.65f);
        // Circles shrink towards the ends. At along = ±0.65 the factor is 1 − 0.39 = 0.61. They
        // are raised by 0.45 × radius, so they bulge upwards from the base.
        const float radius = width * scatter.Between(0.13f, 0.24f) * (1 - std::abs(along) * 0.6f);
        cloud = Union(std::move(cloud),
                      Circle({centre.X + along * half, centre.Y - radius * 0.45f}, radius));
    }
    const Box b = cloud.Bounds;
    // The soft halo, 1.5 pixels wider, is filled first so that the body painted next covers all of
    // it except its rim. The gradient uses the bounds taken before Grow.
    canvas.Fill(Grow(cloud, 1.5f), WithAlpha(Scale(colour, 0.85f), 0.35f));
    canvas.Fill(cloud, Vertical(b.Y0, Lighter(colour, 0.5f), b.Y1, Scale(colour, 0.82f)));
}

void PaintSun(Canvas& canvas, Vec centre, float radius) {
    // A glow three times the radius fades to alpha 0 at its edge. The disc over it is lit from a
    // point offset up and to the left.
    canvas.Fill(Circle(centre, radius * 3),
                Radial(centre, radius * 3, Rgba{1, 0.95f, 0.75f, 0.45f}, Rgba{1, 0.9f, 0.6f, 0}));
    canvas.Fill(Circle(centre, radius),
                Radial({centre.X - radius * 0.3f, centre.Y - radius * 0.3f}, radius * 1.3f,
                       Rgb(255, 252, 220), Rgb(255, 206, 90)));
}

void PaintTree(Canvas& canvas, Vec foot, float height, TreeLook look, uint32_t seed) {
    Scatter scatter(seed);
    const Rgba outline = Rgba{0.16f, 0.11f, 0.07f, 0.85f};
    const Rgba bark = Rgb(110, 74, 44);
    // Pines and snowy pines return early from this branch, and Bare returns after its trunk and
    // branches. Only Summer, Blossom and Autumn reach the leafy crown.
    if (look == TreeLook::Pine || look == TreeLook::SnowyPine) {
        const float half = height * 0.3f;
        canvas.Fill(Segment(foot, {foot.X, foot.Y - height * 0.2f}, height * 0.05f), bark);
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier sits 0.26 × height higher and is 25% narrower than the one below it. Each
            // triangle is 0.48 × height tall, so the tiers overlap. Each tier is drawn after the
            // one below, so the higher tier covers it.
            const float bottom = foot.Y - height * (0.12f + 0.26f * static_cast<float>(tier));
            const float w = half * (1 - 0.25f * static_cast<float>(tier));
            const float top = bottom - height * 0.48f;
            const Shape layer =
                Polygon({{foot.X - w, bottom}, {foot.X + w, bottom}, {foot.X, top}});
            canvas.FillOutlined(
                layer,
                Linear({foot.X - w, top}, Rgb(70, 130, 70), {foot.X + w, bottom}, Rgb(24, 70, 40)),
                outline, 0.8f);
            // The snow patch is drawn right after its tier, so the next, higher tier can cover its
            // top.
            if (look == TreeLook::SnowyPine)
                canvas.Fill(Polygon({{foot.X - w * 0.55f, bottom - height * 0.2f},
                                     {foot.X + w * 0.2f, bottom - height * 0.26f},
                                     {foot.X, top}}),
                            Rgb(246, 250, 255));
        }
        return;
    }
    const float trunkTop = foot.Y - height * 0.55f;
    // The trunk tapers from 0.14 × height at the foot to 0.06 × height at trunkTop. Both gradient
    // ends share y = 0, so the shading varies only across the trunk, over ±3 pixels.
    canvas.FillOutlined(
        Polygon({{foot.X - height * 0.07f, foot.Y},
                 {foot.X + height * 0.07f, foot.Y},
                 {foot.X + height * 0.03f, trunkTop},
                 {foot.X - height * 0.03f, trunkTop}}),
        Linear({foot.X - 3, 0}, Lighter(bark, 0.2f), {foot.X + 3, 0}, Scale(bark, 0.7f)), outline,
        0.8f);
    // A crown centred 0.66 × height up with radius 0.34 × height reaches about the full height
    // above the foot.
    const Vec crown{foot.X, foot.Y - height * 0.66f};
    const float r = height * 0.34f;
    if (look == TreeLook::Bare) {
        for (int i = 0; i < 5; ++i) {
            // The angles run −150, −120, …, −30 degrees, each with ±8 of jitter. Negative angles
            // point up because y grows downwards, so the five branches fan upwards.
            const float angle = -150 + 30 * static_cast<float>(i) + scatter.Between(-8, 8);
            const float radians = angle * kDegree;
            const Vec start{foot.X, foot.Y - height * scatter.Between(0.4f, 0.6f)};
            const Vec end{start.X + std::cos(radians) * r * 1.1f,
                          start.Y + std::sin(radians) * r * 1.1f};
            canvas.Fill(Segment(start, end, std::max(0.6f, height * 0.018f)), Scale(bark, 0.8f));
        }
        return;
    }
    const Rgba leaf = look == TreeLook::Autumn ? Rgb(214, 120, 40) : Rgb(76, 150, 60);
    Shape crownShape = Circle(crown, r);
    for (int i = 0; i < 5; ++i) {
        // Five lobes at 72° steps, each turned by up to 40°. Their vertical offset (0.45 r) is
        // smaller than their horizontal one (0.55 r), which flattens the crown.
        const float angle = static_cast<float>(i) * 72 + scatter.Between(0, 40);
        const float radians = angle * kDegree;
        crownShape = Union(std::move(crownShape), Circle({crown.X + std::cos(radians) * r * 0.55f,
                                                          crown.Y + std::sin(radians) * r * 0.45f},
                                                         r * scatter.Between(0.5f, 0.7f)));
    }
    const Box b = crownShape.Bounds;
    canvas.FillOutlined(crownShape,
                        Linear({b.X0, b.Y0}, Lighter(leaf, 0.35f), {b.X1, b.Y1}, Scale(leaf, 0.6f)),
                        outline, 0.8f);
    if (look == TreeLook::Blossom)
        for (int i = 0; i < static_cast<int>(height * 0.8f); ++i) {
            const float a = scatter.Between(0, 6.2832f);
            // The square root of a uniform number spreads the petals evenly over the disc's area
            // instead of crowding them at the centre.
            const float d = r * std::sqrt(scatter.Unit()) * 1.05f;
            canvas.Fill(Circle({crown.X + std::cos(a) * d, crown.Y + std::sin(a) * d * 0.85f},
                               std::max(0.7f, height * 0.03f)),
                        Rgb(255, 200, 222));
        }
}

void PaintRain(Canvas& canvas, Box area, float density, uint32_t seed) {
    Scatter scatter(seed);
    // The count is the box area × density / 1000, truncated. A 100 × 50 box at density 10 gives 50
    // streaks.
    const int count = static_cast<int>((area.X1 - area.X0) * (area.Y1 - area.Y0) * density / 1000);
    for (int i = 0; i < count; ++i) {
        const Vec top{scatter.Between(area.X0, area.X1), scatter.Between(area.Y0, area.Y1 - 6)};
        const float length = scatter.Between(4, 8);
        // Each streak slants left by 0.3 pixel for each pixel it falls.
        canvas.Fill(Segment(top, {top.X - length * 0.3f, top.Y + length}, 0.45f),
                    Rgba{0.55f, 0.68f, 0.9f, 0.85f});
    }
}

void PaintSnowfall(Canvas& canvas, Box area, float density, uint32_t seed) {
    Scatter scatter(seed);
    // Uses the same count rule as the rain. Each flake is a disc of radius 0.6..1.4.
    const int count = static_cast<int>((area.X1 - area.X0) * (area.Y1 - area.Y0) * density / 1000);
    for (int i = 0; i < count; ++i) {
        const Vec at{scatter.Between(area.X0, area.X1), scatter.Between(area.Y0, area.Y1)};
        canvas.Fill(Circle(at, scatter.Between(0.6f, 1.4f)), Rgba{1, 1, 1, 0.95f});
    }
}

void PaintBolt(Canvas& canvas, Vec from, Vec to, float width, uint32_t seed) {
    Scatter scatter(seed);
    std::vector<Vec> points{from};
    const int pieces = 6;
    // The ends are fixed, and the five inner points of the six pieces keep their even spacing in
    // y. Each inner point is pushed sideways by up to 3.5 × width.
    for (int i = 1; i < pieces; ++i) {
        const Vec p = Lerp(from, to, static_cast<float>(i) / pieces);
        points.push_back({p.X + scatter.Between(-1, 1) * width * 3.5f, p.Y});
    }
    points.push_back(to);
    // A faint glow 2.2 times as wide is filled first, then the bright core on top of it.
    canvas.Fill(Polyline(points, width * 2.2f), Rgba{1, 1, 0.7f, 0.35f});
    canvas.Fill(Polyline(points, width), Rgb(255, 250, 200));
}

} // namespace brixo::art

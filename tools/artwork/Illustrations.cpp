// Small landscape scenes: each shows its effect growing from left (little) to right (much), as
// the value bar beside it does.
#include "Illustrations.h"

#include "IconKit.h"
#include "Noise.h"
#include "Scenery.h"
#include "Symbols.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>

namespace brixo::art {
namespace {

constexpr int kWide = 230;
constexpr int kNormal = 150;
constexpr int kHeight = 70;

// A thin dark frame that sets the picture off from the page.
Bytes Framed(Canvas canvas) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    // A one-pixel ring along the canvas edge, painted last so it covers whatever the scene left
    // there.
    canvas.Fill(Ring(RoundRect(0, 0, w, h), 1), Rgb(70, 50, 34));
    return OpaqueBmp24(canvas);
}

// Meadow ground along a hill line, with soil showing at its lower edge.
std::vector<float> Meadow(Canvas& canvas, float base, uint32_t seed, Rgba grass) {
    // The line holds one ground height per pixel column. Callers read it as line[x] to stand
    // trees, rain, bolts and cracks on the ground.
    const auto line = HillLine(canvas.Width(), base, 4, 50, seed);
    // The gradient starts 4 pixels above the base, lightened, and darkens down to 20 pixels below
    // it.
    PaintBelow(canvas, line,
               Vertical(base - 4, Lighter(grass, 0.15f), base + 20, Scale(grass, 0.75f)));
    PaintGrass(canvas, line, grass, seed + 1);
    return line;
}

// A cactus of the hot lands standing at `foot`.
void PaintCactus(Canvas& canvas, Vec foot, float height) {
    // The 16-unit grid spans `height` pixels with its bottom centre at the foot. Grid (8, 16) maps
    // to (foot.X - h/2 + 8h/16, foot.Y - h + h), which is the foot itself.
    Pen pen(canvas, foot.X - height / 2, foot.Y - height, height);
    const Rgba green = Rgb(70, 150, 70);
    // The trunk and both arms are joined before painting, so one outline runs around the whole
    // cactus instead of crossing where the arms meet.
    pen.Body(Union(Union(pen.Line({{8, 16}, {8, 2}}, 1.8f),
                         pen.Line({{8, 10}, {3.6f, 10}, {3.6f, 5.4f}}, 1.3f)),
                   pen.Line({{8, 8}, {12.4f, 8}, {12.4f, 3.6f}}, 1.3f)),
             green);
}

} // namespace

Bytes PalettePicture() {
    // The only picture saved as a dithered 8-bit BMP; all the others go through Framed as 24-bit.
    Canvas canvas(256, 160);
    PaintSky(canvas, 0, Rgb(56, 116, 206), 100, Rgb(206, 228, 248));
    PaintSun(canvas, {196, 44}, 14);
    PaintCloud(canvas, {64, 36}, 70, Rgb(252, 248, 240), 113);
    PaintBelow(canvas, HillLine(256, 86, 34, 80, 114),
               Vertical(50, Rgb(126, 140, 176), 110, Rgb(170, 170, 180)));
    // The near hills are kept so trees can stand on them, each foot a few pixels below the hill
    // line.
    const auto hills = HillLine(256, 110, 8, 60, 115);
    PaintBelow(canvas, hills, Vertical(100, Rgb(120, 176, 70), 160, Rgb(60, 110, 40)));
    canvas.Fill(Ellipse({150, 136}, 70, 12),
                Vertical(124, Rgb(90, 150, 220), 148, Rgb(40, 90, 170)));
    canvas.Fill(Ellipse({130, 132}, 30, 2), Rgba{1, 1, 1, 0.4f});
    PaintTree(canvas, {36, hills[36] + 14}, 40, TreeLook::Summer, 116);
    PaintTree(canvas, {232, hills[232] + 10}, 30, TreeLook::Pine, 117);
    PaintTree(canvas, {214, hills[214] + 12}, 24, TreeLook::Autumn, 118);
    return DitheredBmp8(canvas);
}

Bytes ClimatePicture() {
    Canvas canvas(kWide, kHeight);
    canvas.Paint([](Vec p) {
        // Sky and ground both go from cold at the left edge to hot at the right, with t running
        // from 0 to 1 across the width.
        const float t = p.X / kWide;
        return Mix(Vertical(0, Rgb(150, 180, 214), 50, Rgb(226, 236, 246))(p),
                   Vertical(0, Rgb(240, 170, 80), 50, Rgb(250, 230, 170))(p), t);
    });
    PaintSun(canvas, {206, 16}, 9);
    const auto line = HillLine(kWide, 50, 4, 50, 141);
    PaintBelow(canvas, line, [](Vec p) {
        const float t = p.X / kWide;
        const Rgba snow = Rgb(240, 246, 252), grass = Rgb(104, 166, 64), sand = Rgb(230, 196, 120);
        // The left half blends snow into grass for t from 0.22 to 0.38; the right half blends
        // grass into sand from 0.62 to 0.78. At x = 69, t = 0.3, so the ground is halfway between
        // snow and grass.
        return t < 0.5f ? Mix(snow, grass, std::clamp((t - 0.22f) / 0.16f, 0.f, 1.f))
                        : Mix(grass, sand, std::clamp((t - 0.62f) / 0.16f, 0.f, 1.f));
    });
    PaintSnowfall(canvas, {2, 2, 60, 48}, 14, 142);
    PaintTree(canvas, {22, line[22] + 2}, 30, TreeLook::SnowyPine, 143);
    PaintTree(canvas, {46, line[46] + 2}, 22, TreeLook::SnowyPine, 144);
    PaintTree(canvas, {106, line[106] + 2}, 32, TreeLook::Summer, 145);
    PaintTree(canvas, {130, line[130] + 2}, 24, TreeLook::Summer, 146);
    // Cacti stand a pixel lower than the trees, in the sand at the hot end.
    PaintCactus(canvas, {190, line[190] + 3}, 24);
    PaintCactus(canvas, {214, line[214] + 3}, 16);
    return Framed(std::move(canvas));
}

Bytes SeasonPicture() {
    Canvas canvas(kWide, kHeight);
    // Winter, spring, summer and autumn side by side, blending into each other.
    const Rgba skies[] = {Rgb(196, 210, 228), Rgb(170, 210, 240), Rgb(120, 180, 240),
                          Rgb(220, 196, 160)};
    const Rgba grounds[] = {Rgb(242, 246, 252), Rgb(140, 200, 90), Rgb(90, 156, 56),
                            Rgb(196, 150, 70)};
    const auto blend = [](const Rgba(&colours)[4], float x) {
        // Maps x to 0..3 along the four seasons, with each season's middle at a whole number. i
        // picks a pair of neighbours, and f blends only across the middle 30 percent between them.
        // At x = 100, t = 1.24 and f clamps to 0, pure spring; at x = 115, t = 1.5 and f = 0.5,
        // halfway to summer.
        const float t = std::clamp(x / kWide * 4 - 0.5f, 0.f, 3.f);
        // Capping i at 2 keeps i + 1 within the four colours when t reaches 3.
        const int i = std::min(2, static_cast<int>(t));
        const float f = std::clamp((t - static_cast<float>(i) - 0.35f) / 0.3f, 0.f, 1.f);
        return Mix(colours[i], colours[i + 1], f);
    };
    // The sky lightens downward: Lighter gets y / 90, about 0.77 at the bottom row.
    canvas.Paint([&](Vec p) { return Lighter(blend(skies, p.X), p.Y / 90); });
    PaintSun(canvas, {144, 14}, 8);
    const auto line = HillLine(kWide, 52, 3, 50, 191);
    PaintBelow(canvas, line,
               [&](Vec p) { return Scale(blend(grounds, p.X), 1 - (p.Y - 50) / 80); });
    PaintSnowfall(canvas, {2, 2, 54, 50}, 12, 192);
    const TreeLook looks[] = {TreeLook::Bare, TreeLook::Blossom, TreeLook::Summer,
                              TreeLook::Autumn};
    for (int i = 0; i < 4; ++i) {
        // Trees at x = 29, 86, 143 and 200, close to the middles of the four 57.5-pixel season
        // quarters.
        const int x = 29 + 57 * i;
        PaintTree(canvas, {static_cast<float>(x), line[static_cast<size_t>(x)] + 2}, 40, looks[i],
                  193 + static_cast<uint32_t>(i));
    }
    Scatter leaves(197);
    for (int i = 0; i < 10; ++i)
        canvas.Fill(Ellipse({leaves.Between(176, 226), leaves.Between(20, 56)}, 1.6f, 1),
                    Rgb(214, 110, 40));
    return Framed(std::move(canvas));
}

Bytes YearSpeedPicture() {
    // A square picture on a beige ground. The pen maps the 16-unit grid onto all 70 pixels, 4.375
    // pixels per unit.
    Canvas canvas(kHeight, kHeight, Rgb(232, 220, 192));
    Pen pen(canvas, 0, 0, kHeight);
    // The year as a wheel of four seasons, an arrow running round it.
    const Rgba seasons[] = {Rgb(150, 200, 90), Rgb(90, 160, 60), Rgb(214, 140, 60),
                            Rgb(226, 236, 248)};
    for (int i = 0; i < 4; ++i) {
        const float from = -90 + 90 * static_cast<float>(i);
        // Each slice starts at the wheel's centre and follows a 90-degree arc, closing into a
        // quarter wedge.
        std::vector<Vec> slice{{8, 8}};
        Append(slice, Arc({8, 8}, 5, 5, from, from + 90, 12));
        pen.Body(pen.Poly(slice), seasons[i]);
    }
    pen.Body(pen.Circle(8, 8, 1.2f), ink::Gold());
    const Rgba arrow = Rgb(200, 70, 40);
    // The arrow's stroke circles outside the slices, at radius 6.6 against their 5.
    pen.Body(pen.Line(Arc({8, 8}, 6.6f, 6.6f, -150, 120, 24), 0.55f), arrow);
    // The head's tip lies at angle 140, past the stroke's end at 120. Its back lies at 116, inside
    // the stroke, so head and stroke overlap.
    const Vec tip = Arc({8, 8}, 6.6f, 6.6f, 140, 140, 1).front();
    const Vec back = Arc({8, 8}, 6.6f, 6.6f, 116, 116, 1).front();
    // `across` is the tip-to-back vector turned a quarter turn and scaled by 0.6, so the head's
    // base is 1.2 times its length.
    const Vec across{(tip.Y - back.Y) * 0.6f, (back.X - tip.X) * 0.6f};
    pen.Body(pen.Poly({tip, back + across, back - across}), arrow);
    return Framed(std::move(canvas));
}

Bytes RainPicture() {
    Canvas canvas(kNormal, kHeight);
    canvas.Paint([](Vec p) {
        return Mix(Vertical(0, Rgb(150, 190, 230), 50, Rgb(220, 232, 240))(p),
                   Vertical(0, Rgb(110, 120, 140), 50, Rgb(170, 180, 190))(p), p.X / kNormal);
    });
    const auto line = Meadow(canvas, 56, 181, Rgb(96, 156, 60));
    for (int i = 0; i < 5; ++i) {
        // Five rain columns at x = 20, 50, 80, 110 and 140. The amount passed to PaintRain rises
        // with t squared, from about 6.7 to about 40.8, and each cloud grows and darkens with it.
        const float x = 20 + 30 * static_cast<float>(i);
        const float t = x / kNormal;
        // The rain box ends one pixel above the ground under x, so the drops stop at the meadow.
        PaintRain(canvas, {x - 20, 14, x + 14, line[static_cast<size_t>(x)] - 1}, 6 + 40 * t * t,
                  182 + static_cast<uint32_t>(i));
        // Clouds are painted after the rain, so they cover the top of each column.
        PaintCloud(canvas, {x, 12}, 40 + 10 * t, Mix(Rgb(246, 248, 250), Rgb(120, 130, 146), t),
                   187 + static_cast<uint32_t>(i));
    }
    canvas.Fill(Ellipse({120, 62}, 14, 2.5f), Rgba{0.45f, 0.6f, 0.8f, 0.8f});
    return Framed(std::move(canvas));
}

Bytes LightningPicture() {
    Canvas canvas(kNormal, kHeight);
    canvas.Paint([](Vec p) {
        return Mix(Vertical(0, Rgb(120, 130, 160), 56, Rgb(190, 196, 206))(p),
                   Vertical(0, Rgb(50, 50, 76), 56, Rgb(110, 110, 130))(p), p.X / kNormal);
    });
    const auto line = Meadow(canvas, 58, 151, Rgb(70, 116, 50));
    // Each bolt ends on the ground line at its x. The last numeric argument grows from left to
    // right.
    PaintBolt(canvas, {58, 18}, {50, line[50]}, 0.9f, 152);
    PaintBolt(canvas, {100, 18}, {108, line[108]}, 1.2f, 153);
    PaintBolt(canvas, {132, 16}, {126, line[126]}, 1.4f, 154);
    // Clouds come after the bolts so they cover the bolts' upper ends, darkening from left to
    // right.
    for (int i = 0; i < 5; ++i) {
        const float x = 18 + 29 * static_cast<float>(i);
        const float t = x / kNormal;
        PaintCloud(canvas, {x, 12}, 44, Mix(Rgb(200, 204, 214), Rgb(70, 72, 90), t),
                   155 + static_cast<uint32_t>(i));
    }
    PaintTree(canvas, {20, line[20] + 2}, 22, TreeLook::Summer, 160);
    return Framed(std::move(canvas));
}

Bytes WindPicture() {
    Canvas canvas(kNormal, kHeight);
    PaintSky(canvas, 0, Rgb(120, 180, 236), 56, Rgb(226, 238, 246));
    PaintCloud(canvas, {40, 14}, 34, Rgb(250, 250, 250), 211);
    const auto line = Meadow(canvas, 58, 212, Rgb(100, 164, 60));
    PaintTree(canvas, {26, line[26] + 2}, 34, TreeLook::Summer, 213);
    // A tree bent by the wind: the crown leans to the right.
    Canvas bent(kNormal, kHeight);
    PaintTree(bent, {112, line[112] + 2}, 34, TreeLook::Summer, 214);
    canvas.Adjust([&](int x, int y, Rgba c) {
        // The shift grows with height above the ground under the tree. Twenty pixels up, the crown
        // moves 7 pixels right; at or below the ground nothing moves, so the trunk stays rooted.
        const float lean = std::max(0.f, (line[112] - static_cast<float>(y)) * 0.35f);
        const Rgba b = bent.Get(x - static_cast<int>(lean), y);
        // The bent pixel is laid over the scene by its own coverage: its colour made opaque,
        // weighted by b.A.
        return Mix(c, WithAlpha(b, 1), b.A);
    });
    // Gusts: white swooshes, more and longer to the right.
    for (int i = 0; i < 6; ++i) {
        const float x = 44 + 17 * static_cast<float>(i);
        // i % 3 cycles the gusts through heights 16, 23 and 30, while their lengths grow from 16
        // to 31.
        const float y = 16 + 7 * static_cast<float>(i % 3);
        const float length = 16 + 3 * static_cast<float>(i);
        std::vector<Vec> gust = Smooth(
            {{x, y}, {x + length * 0.5f, y - 2}, {x + length, y + 1}, {x + length * 1.1f, y + 4}},
            6);
        canvas.Fill(Polyline(gust, 1.1f), Rgba{1, 1, 1, 0.9f});
    }
    Scatter leaves(215);
    for (int i = 0; i < 9; ++i)
        canvas.Fill(Ellipse({leaves.Between(90, 146), leaves.Between(14, 50)}, 1.8f, 1),
                    Rgb(90, 160, 60));
    return Framed(std::move(canvas));
}

Bytes EarthquakePicture() {
    Canvas canvas(kNormal, kHeight);
    PaintSky(canvas, 0, Rgb(150, 190, 230), 40, Rgb(232, 226, 206));
    const auto line = HillLine(kNormal, 34, 3, 50, 171);
    // A 64 x 64 soil texture, tiled below the ground line by taking each pixel's coordinates
    // modulo 64.
    const Canvas soil = EarthTexture(64, 64, Rgb(160, 116, 74), 172);
    PaintBelow(canvas, line, [&](Vec p) {
        return soil.Get(static_cast<int>(p.X) % 64, static_cast<int>(p.Y) % 64);
    });
    // A grass strip along the top of the soil, built from every third ground point, set 1.5 pixels
    // down and 2 to each side.
    canvas.Fill(Polyline(
                    [&] {
                        std::vector<Vec> edge;
                        for (size_t x = 0; x < line.size(); x += 3)
                            edge.push_back({static_cast<float>(x), line[x] + 1.5f});
                        return edge;
                    }(),
                    2),
                Rgb(96, 150, 56));
    // Cracks that widen from left to right, and a house that tips.
    Scatter scatter(173);
    // One Scatter feeds both the cracks and the stones below, so changing how many points the
    // cracks draw moves every stone.
    for (int c = 0; c < 3; ++c) {
        const float x0 = 50 + 40 * static_cast<float>(c);
        // Cracks at x = 50, 90 and 130, with half widths growing from 0.7 to 2.5.
        const float width = 0.7f + 0.9f * static_cast<float>(c);
        std::vector<Vec> crack{{x0, line[static_cast<size_t>(x0)]}};
        // Each crack steps 5.5 pixels further below its start on the ground, 33 in all, swaying up
        // to 4 pixels to either side.
        for (int i = 1; i <= 6; ++i)
            crack.push_back(
                {x0 + scatter.Between(-4, 4), crack.front().Y + 5.5f * static_cast<float>(i)});
        canvas.Fill(Polyline(crack, width), Rgb(46, 30, 20));
    }
    // The walls are a skewed quadrilateral and the roof tilts to match, so the house seems to tip
    // to the right.
    Pen house(canvas, 112, 6, 30);
    house.Body(house.Poly({{3, 14.5f}, {3.6f, 7.5f}, {13.6f, 8.6f}, {13, 15.4f}}),
               Rgb(232, 210, 168));
    house.Body(house.Poly({{1.4f, 8.4f}, {9, 2}, {15.4f, 10}}), Rgb(196, 80, 50));
    for (float x : {96.f, 104.f, 140.f}) {
        Pen lines(canvas, x, 4, 14);
        lines.Flat(lines.Line(Smooth({{2, 2}, {4, 5}, {2, 8}, {4, 11}}), 0.6f),
                   Rgba{0.3f, 0.2f, 0.1f, 0.6f});
    }
    for (int i = 0; i < 6; ++i) {
        const Vec at{scatter.Between(70, 146), scatter.Between(8, 30)};
        canvas.FillOutlined(Ellipse(at, 2.4f, 2), Solid(Rgb(150, 140, 130)), Rgb(60, 50, 40), 0.8f);
    }
    PaintTree(canvas, {22, line[22] + 2}, 28, TreeLook::Summer, 174);
    return Framed(std::move(canvas));
}

Bytes VolcanoPicture() {
    Canvas canvas(kNormal, kHeight);
    PaintSky(canvas, 0, Rgb(150, 150, 170), 56, Rgb(246, 200, 150));
    // Smoke and ash above the crater.
    for (int i = 0; i < 4; ++i)
        PaintCloud(canvas, {96 + 6 * static_cast<float>(i), 20 - 5 * static_cast<float>(i)},
                   34 + 6 * static_cast<float>(i), Rgb(120, 110, 110),
                   201 + static_cast<uint32_t>(i));
    // A faint orange glow over the smoke, fading to clear at its edge.
    canvas.Fill(Circle({92, 22}, 18),
                Radial({92, 22}, 18, Rgba{1, 0.6f, 0.2f, 0.55f}, Rgba{1, 0.5f, 0.2f, 0}));
    // The meadow is laid first, so the cone painted after it covers it in the middle.
    const auto line = Meadow(canvas, 62, 205, Rgb(110, 150, 60));
    const Rgba rock = Rgb(120, 90, 68);
    // The cone runs from a 104-pixel base at y = 66 up to a flat crater 16 pixels wide at y = 24.
    canvas.FillOutlined(Polygon({{44, 66}, {84, 24}, {100, 24}, {148, 66}}),
                        Linear({60, 20}, Lighter(rock, 0.2f), {140, 66}, Scale(rock, 0.6f)),
                        Rgb(50, 34, 24), 1);
    // Lava starts one pixel below the crater's top and runs down the cone in tongues, yellow above
    // and red lower down.
    canvas.Fill(Polygon({{84, 25}, {100, 25}, {97, 33}, {103, 52}, {93, 38}, {88, 58}, {87, 34}}),
                Vertical(24, Rgb(255, 230, 110), 60, Rgb(230, 70, 20)));
    Scatter sparks(206);
    for (int i = 0; i < 12; ++i)
        canvas.Fill(
            Circle({sparks.Between(78, 108), sparks.Between(6, 24)}, sparks.Between(0.8f, 1.6f)),
            Rgb(255, 160, 40));
    PaintTree(canvas, {16, line[16] + 2}, 26, TreeLook::Summer, 207);
    return Framed(std::move(canvas));
}

Bytes MeteoritePicture() {
    Canvas canvas(kNormal, kHeight);
    PaintSky(canvas, 0, Rgb(40, 50, 100), 58, Rgb(200, 150, 140));
    Scatter stars(221);
    for (int i = 0; i < 30; ++i)
        canvas.Fill(Circle({stars.Between(0, kNormal), stars.Between(0, 30)}, 0.5f),
                    Rgba{1, 1, 0.9f, 0.8f});
    const auto line = Meadow(canvas, 60, 222, Rgb(84, 130, 56));
    // Meteors, bigger to the right, each with a glowing trail.
    const Vec heads[] = {{40, 30}, {88, 22}, {124, 42}};
    const float sizes[] = {1.6f, 2.4f, 3.4f};
    for (int i = 0; i < 3; ++i) {
        const Vec head = heads[i];
        // Every tail lies 34 left and 24 up from its head, so all the trails are parallel.
        const Vec tail{head.X - 34, head.Y - 24};
        // The trail is a thin triangle whose colour fades from clear at the tail to nearly opaque
        // at the head.
        canvas.Fill(Polygon({tail,
                             {head.X - sizes[i], head.Y + sizes[i] * 0.8f},
                             {head.X + sizes[i] * 0.5f, head.Y - sizes[i]}}),
                    Linear(tail, Rgba{1, 0.8f, 0.3f, 0}, head, Rgba{1, 0.7f, 0.2f, 0.95f}));
        canvas.Fill(
            Circle(head, sizes[i] * 1.8f),
            Radial(head, sizes[i] * 1.8f, Rgba{1, 0.9f, 0.5f, 0.7f}, Rgba{1, 0.6f, 0.2f, 0}));
        canvas.FillOutlined(Circle(head, sizes[i]), Solid(Rgb(150, 110, 90)), Rgb(60, 30, 20),
                            0.8f);
    }
    // A crater with hot rock below the largest meteor, at x = 124.
    canvas.Fill(Ellipse({124, line[124] + 3}, 12, 3), Rgb(70, 50, 36));
    canvas.Fill(Ellipse({124, line[124] + 2}, 8, 1.6f), Rgba{1, 0.5f, 0.15f, 0.8f});
    return Framed(std::move(canvas));
}

} // namespace brixo::art

// The title pictures, composed from landscape pieces, textures and our lettering.
#include "TitleScenes.h"

#include "Noise.h"
#include "Scenery.h"
#include "StrokeFont.h"
#include "Symbols.h"
#include "Textures.h"

#include <algorithm>

namespace brixo::art {
namespace {

// The first three fields are used as Top, Bottom and Outline when the About scene builds a smaller
// variant.
const RaisedStyle kGoldLetters{
    Rgb(255, 226, 120), Rgb(206, 118, 30), Rgb(58, 34, 18), 3.5f, {5, 6}, 4, 0.55f};

// Paints the texture, repeated as needed, over the area.
void Cover(Canvas& canvas, const Canvas& texture, const Shape& area) {
    // The coordinates wrap with a modulo, so a texture smaller than the area is repeated; this
    // only looks continuous because the textures tile.
    canvas.Fill(area, [&](Vec p) {
        return texture.Get(static_cast<int>(p.X) % texture.Width(),
                           static_cast<int>(p.Y) % texture.Height());
    });
}

// A wooden frame `width` pixels wide along the canvas edge, bevelled.
void PaintFrame(Canvas& canvas, float width, Rgba wood, uint32_t seed) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const Canvas grain = WoodTexture(256, 64, wood, seed);
    // The outer rectangle minus an inner one inset by `width` on every side leaves a band exactly
    // `width` pixels wide.
    const Shape frame =
        Subtract(RoundRect(0, 0, w, h), RoundRect(width, width, w - 2 * width, h - 2 * width, 3));
    Cover(canvas, grain, frame);
    // Bevel: light on the outer top-left edges, dark on the inner ones.
    canvas.Fill(Ring(RoundRect(0, 0, w, h), 1.5f), Rgba{1, 0.95f, 0.85f, 0.45f});
    // The dark ring sits 2 pixels outside the inner cut-out, so it straddles the inner edge of the
    // wood.
    canvas.Fill(Ring(RoundRect(width - 2, width - 2, w - 2 * width + 4, h - 2 * width + 4, 4), 2),
                Rgba{0.18f, 0.11f, 0.06f, 0.8f});
}

} // namespace

Canvas PaintWelcomeScene() {
    // The title is centred on x = 275, which is half of this width.
    constexpr int kWidth = 550, kHeight = 413;
    Canvas canvas(kWidth, kHeight);
    PaintSky(canvas, 0, Rgb(86, 140, 204), 250, Rgb(236, 222, 184));
    PaintSun(canvas, {468, 64}, 22);
    PaintCloud(canvas, {110, 70}, 120, Rgb(250, 248, 244), 1);
    PaintCloud(canvas, {330, 190}, 90, Rgb(250, 246, 238), 2);
    PaintCloud(canvas, {520, 150}, 70, Rgb(248, 244, 236), 3);

    // HillLine yields one y value per column and is indexed by x below, so trees and edges can be
    // placed on the line's height at a given column.
    const auto far = HillLine(kWidth, 200, 46, 110, 11);
    PaintBelow(canvas, far, Vertical(150, Rgb(150, 166, 190), 260, Rgb(186, 190, 196)));
    const auto middle = HillLine(kWidth, 238, 18, 90, 12);
    PaintBelow(canvas, middle, Vertical(220, Rgb(126, 160, 86), 280, Rgb(96, 128, 64)));
    // Adding a few pixels to the hill height sinks the tree bases slightly into the ground.
    PaintTree(canvas, {62, middle[62] + 3}, 34, TreeLook::Pine, 21);
    PaintTree(canvas, {82, middle[82] + 4}, 26, TreeLook::Pine, 22);
    PaintTree(canvas, {505, middle[505] + 3}, 30, TreeLook::Summer, 23);

    // The meadow in front, then the earth cut open below it.
    const auto meadow = HillLine(kWidth, 270, 8, 70, 13);
    PaintBelow(canvas, meadow, Vertical(258, Rgb(118, 170, 70), 290, Rgb(84, 136, 52)));
    PaintGrass(canvas, meadow, Rgb(92, 150, 56), 14);
    std::vector<float> soilTop;
    for (float y : meadow)
        soilTop.push_back(y + 10);
    const Canvas soil = EarthTexture(128, 128, Rgb(150, 108, 70), 15);
    PaintBelow(canvas, soilTop, [&](Vec p) {
        const Rgba c = soil.Get(static_cast<int>(p.X) % 128, static_cast<int>(p.Y) % 128);
        // Deeper earth grows darker and calmer towards the bottom.
        return Mix(c, Rgb(122, 90, 62), std::clamp((p.Y - 300) / 60, 0.f, 0.55f));
    });
    // A soft rock layer where the buttons sit, with a wavy upper edge.
    const auto rockTop = HillLine(kWidth, 318, 5, 60, 16);
    const Canvas rock = StoneTexture(256, 128, Rgb(150, 126, 100), 17);
    PaintBelow(canvas, rockTop, [&](Vec p) {
        return rock.Get(static_cast<int>(p.X) % 256, static_cast<int>(p.Y) % 128);
    });
    canvas.Fill(Polyline(
                    [&] {
                        std::vector<Vec> edge;
                        // Every fourth column is taken for the outline; this is enough to trace
                        // the gentle wave.
                        for (size_t x = 0; x < rockTop.size(); x += 4)
                            edge.push_back({static_cast<float>(x), rockTop[x]});
                        return edge;
                    }(),
                    1),
                Rgba{0.3f, 0.2f, 0.12f, 0.5f});
    // Gold veins in the earth.
    Scatter scatter(18);
    for (int i = 0; i < 9; ++i) {
        // The veins are kept in a band from y 292 to 312, between the soil top and the rock layer.
        const Vec at{scatter.Between(180, 400), scatter.Between(292, 312)};
        canvas.FillOutlined(Ellipse(at, scatter.Between(2.5f, 4.5f), scatter.Between(1.8f, 3)),
                            Linear({at.X - 3, at.Y - 3}, Rgb(255, 240, 150), {at.X + 3, at.Y + 3},
                                   Rgb(196, 140, 30)),
                            Rgb(80, 52, 20), 0.8f);
    }

    // Between the buttons, a crew member digs for gold in a small cave.
    const Shape cave = Ellipse({272, 378}, 66, 27);
    // The grown, translucent copy is painted first, so it shows only as a 3-pixel dark rim around
    // the cave.
    canvas.Fill(Grow(cave, 3), Rgba{0.25f, 0.16f, 0.1f, 0.6f});
    canvas.Fill(cave, Vertical(351, Rgb(58, 40, 28), 405, Rgb(96, 70, 48)));
    Pen digger(canvas, 226, 357, 32);
    DrawPickaxe(digger);
    Pen miner(canvas, 246, 356, 42);
    // On the 16-unit pen grid, x = 8 places the figure in the horizontal middle of the cell.
    DrawFigure(miner, 8, 6, 0.8f, ink::Red());
    Pen gold(canvas, 296, 372, 26);
    DrawNugget(gold);
    Pen lamp(canvas, 316, 360, 16);
    DrawFlame(lamp);

    const TextStrokes title = CentredOn(LayOutText("Brixo 4", 92, 10, 7), {275, 112});
    DrawRaisedText(canvas, title, kGoldLetters);
    return canvas;
}

Canvas PaintAboutScene() {
    constexpr int kWidth = 400, kHeight = 250;
    Canvas canvas = ParchmentTexture(kWidth, kHeight, Rgb(230, 216, 184), 159);
    // A small landscape window behind the title.
    Canvas view(kWidth, 140);
    PaintSky(view, 0, Rgb(96, 150, 210), 120, Rgb(236, 224, 190));
    PaintSun(view, {330, 40}, 14);
    PaintCloud(view, {90, 40}, 80, Rgb(250, 248, 244), 31);
    PaintBelow(view, HillLine(kWidth, 104, 24, 80, 32),
               Vertical(80, Rgb(150, 166, 190), 140, Rgb(180, 186, 194)));
    const auto hills = HillLine(kWidth, 124, 8, 60, 33);
    PaintBelow(view, hills, Vertical(112, Rgb(118, 166, 72), 140, Rgb(86, 132, 54)));
    PaintTree(view, {60, hills[60] + 2}, 24, TreeLook::Pine, 34);
    PaintTree(view, {345, hills[345] + 2}, 22, TreeLook::Summer, 35);
    const Shape window = RoundRect(16, 14, kWidth - 32, 118, 8);
    canvas.Fill(Grow(window, 3), Rgb(96, 66, 40));
    canvas.Fill(window,
                [&](Vec p) { return view.Get(static_cast<int>(p.X), static_cast<int>(p.Y) - 4); });

    const TextStrokes title = CentredOn(LayOutText("Brixo 4", 66, 7.5f, 5), {200, 72});
    DrawRaisedText(
        canvas, title,
        {kGoldLetters.Top, kGoldLetters.Bottom, kGoldLetters.Outline, 2.5f, {3, 4}, 3, 0.55f});
    const TextStrokes version = CentredOn(LayOutText("Version 4.1", 17, 1.6f, 1.5f), {200, 157});
    canvas.Fill(TextShape(version), Rgb(70, 44, 24));
    // The frame is painted last, so it covers the parchment's outer 8 pixels.
    PaintFrame(canvas, 8, Rgb(150, 104, 60), 160);
    return canvas;
}

Canvas PaintPromotionScene() {
    constexpr int kWidth = 360, kHeight = 260;
    Canvas canvas = ParchmentTexture(kWidth, kHeight, Rgb(234, 222, 192), 163);
    // A golden double line around, with a small star in each corner.
    const Rgba gold = Rgb(190, 142, 52);
    canvas.Fill(Ring(RoundRect(8, 8, kWidth - 16, kHeight - 16, 6), 2.5f), gold);
    canvas.Fill(Ring(RoundRect(14, 14, kWidth - 28, kHeight - 28, 4), 1), WithAlpha(gold, 0.8f));
    // Each corner point lies on the inner 1-pixel line, which is inset 14 pixels from the edge.
    for (const Vec corner : {Vec{14, 14}, Vec{kWidth - 14, 14}, Vec{14, kHeight - 14},
                             Vec{kWidth - 14, kHeight - 14}}) {
        std::vector<Vec> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between radius 8 (the tips) and radius 3 (the notches), 36
            // degrees apart, starting at -90 degrees; only the first point of each one-step arc is
            // kept.
            const auto tip = Arc(corner, i % 2 ? 3.f : 8.f, i % 2 ? 3.f : 8.f,
                                 -90 + 36 * static_cast<float>(i), 0, 1);
            star.push_back(tip.front());
        }
        canvas.FillOutlined(Polygon(star), Radial(corner, 8, Rgb(255, 236, 150), Rgb(210, 150, 40)),
                            Rgb(90, 60, 20), 1);
    }
    return canvas;
}

} // namespace brixo::art

// The icon symbols, each a few outlined shapes on the 16-unit grid.
#include "Symbols.h"

#include "StrokeFont.h"

#include <cmath>
#include <numbers>

namespace brixo::art {

namespace ink {
// Shared palette: each function builds its colour from 8-bit channels through Rgb, so every symbol
// that uses the same name gets the same colour.
Rgba Gold() {
    return Rgb(244, 196, 58);
}
Rgba Silver() {
    return Rgb(204, 208, 216);
}
Rgba Bronze() {
    return Rgb(200, 126, 62);
}
Rgba Stone() {
    return Rgb(160, 154, 146);
}
Rgba Wood() {
    return Rgb(166, 108, 58);
}
Rgba Leaf() {
    return Rgb(84, 166, 60);
}
Rgba Water() {
    return Rgb(62, 128, 214);
}
Rgba Sky() {
    return Rgb(140, 196, 240);
}
Rgba Red() {
    return Rgb(214, 52, 40);
}
Rgba Skin() {
    return Rgb(240, 190, 146);
}
Rgba Snow() {
    return Rgb(246, 250, 255);
}
Rgba Fire() {
    return Rgb(250, 140, 30);
}
Rgba Iron() {
    return Rgb(120, 126, 138);
}
Rgba Paper() {
    return Rgb(244, 230, 196);
}
} // namespace ink

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Eyes, holes and other dark details use the outline colour, so they match the outlines drawn
// around bodies.
Rgba Dark() {
    return OutlineColour();
}

// Grid points around (cx, cy): `count` spikes alternating between two radii, starting upwards.
std::vector<Vec> StarPoints(float cx, float cy, float outer, float inner, int count) {
    std::vector<Vec> points;
    for (int i = 0; i < 2 * count; ++i) {
        const float angle = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(count);
        const float r = i % 2 ? inner : outer;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

// A leaf from `base` to `tip`, `width` grid units wide at its middle.
Shape Leaf(const Pen& pen, Vec base, Vec tip, float width) {
    // across is the unit normal of base to tip, so base and tip must differ. The half-width
    // follows sin(t * pi): 0 at both ends and width / 2 in the middle. The first loop walks one
    // side from t 0 to 1 in 9 points. The second comes back along the other side from 7/8 to 1/8,
    // skipping the ends, which already lie on the axis. That closes a 16-point outline.
    const Vec along = tip - base;
    const float length = Length(along);
    const Vec across{-along.Y / length, along.X / length};
    std::vector<Vec> points;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        points.push_back(base + along * t + across * (std::sin(t * kPi) * width / 2));
    }
    for (int i = 7; i > 0; --i) {
        const float t = static_cast<float>(i) / 8;
        points.push_back(base + along * t - across * (std::sin(t * kPi) * width / 2));
    }
    return pen.Poly(points);
}

// A small highlight glint, to make metal and gems shine.
void Glint(Pen& pen, float x, float y, float r) {
    // A flat white spot at 85 percent opacity.
    pen.Flat(pen.Circle(x, y, r), Rgba{1, 1, 1, 0.85f});
}

} // namespace

// The tab and the back are drawn together in a darker manila (85 percent), then the front is laid
// over them. When open, the front is a quadrilateral slanted to the right; when closed, it is a
// rounded rectangle.
void DrawFolder(Pen& pen, bool open) {
    const Rgba manila = Rgb(236, 186, 84);
    pen.Body(Union(pen.Rect(1, 3, 6, 3, 1), pen.Rect(1, 4.5f, 14, 9.5f, 1)), Scale(manila, 0.85f));
    if (open)
        pen.Body(pen.Poly({{3.5f, 7}, {15.5f, 7}, {13, 14}, {0.8f, 14}}), manila);
    else
        pen.Body(pen.Rect(1, 6.5f, 14, 7.5f, 1), manila);
}

// Every measure is relative to the head centre (x, y) and scaled by size. Parts go from back to
// front: shirt, head, helmet, eyes. The helmet is a circle clipped to a box that ends at y - 0.8 *
// size, leaving only its upper cap.
void DrawFigure(Pen& pen, float x, float y, float size, Rgba shirt) {
    const float s = size;
    pen.Body(pen.Rect(x - 4.6f * s, y + 3 * s, 9.2f * s, 7 * s, 3 * s), shirt);
    pen.Body(pen.Circle(x, y, 3.4f * s), ink::Skin());
    // A round helmet over the head and two dark eyes.
    pen.Body(Intersect(pen.Circle(x, y - 0.2f * s, 3.6f * s),
                       pen.Rect(x - 5 * s, y - 5 * s, 10 * s, 4.2f * s)),
             ink::Iron());
    pen.Flat(pen.Circle(x - 1.2f * s, y + 0.6f * s, 0.6f * s), Dark());
    pen.Flat(pen.Circle(x + 1.2f * s, y + 0.6f * s, 0.6f * s), Dark());
}

// The two smaller figures are drawn first, so the larger middle one, drawn last, overlaps them.
void DrawCrew(Pen& pen) {
    DrawFigure(pen, 4.2f, 5, 0.7f, ink::Leaf());
    DrawFigure(pen, 11.8f, 5, 0.7f, ink::Red());
    DrawFigure(pen, 8, 7.6f, 0.8f, ink::Water());
}

// Coins are stacked upwards from y 13 in steps of 2.1, bottom first, so each higher coin covers
// the one below. Each coin is an ellipse joined with a box reaching 1.2 above its centre for
// thickness, topped by a lighter face. A standing coin with a ring and a glint is drawn last.
void DrawCoins(Pen& pen) {
    for (int i = 0; i < 4; ++i) {
        const float y = 13 - 2.1f * static_cast<float>(i);
        pen.Body(Union(pen.Ellipse(6, y, 4.6f, 1.9f), pen.Rect(1.4f, y - 1.2f, 9.2f, 1.2f)),
                 Scale(ink::Gold(), 0.9f));
        pen.Flat(pen.Ellipse(6, y - 1.1f, 4.2f, 1.5f), Lighter(ink::Gold(), 0.25f));
    }
    pen.Body(pen.Circle(11.2f, 9.4f, 4.2f), ink::Gold());
    pen.Flat(Ring(pen.Circle(11.2f, 9.4f, 3), pen.L(0.6f)), Scale(ink::Gold(), 0.7f));
    Glint(pen, 10, 8, 0.7f);
}

// The mark uses the stroke font rather than a shape. It is centred at y 8.1, just below the middle
// of the disc.
void DrawQuestion(Pen& pen) {
    pen.Body(pen.Circle(8, 8, 7),
             Linear(pen.P(3, 2), Rgb(120, 180, 250), pen.P(13, 14), Rgb(30, 80, 170)));
    const TextStrokes mark = CentredOn(LayOutText("?", pen.L(8.5f), pen.L(1.15f)), pen.P(8, 8.1f));
    pen.Flat(TextShape(mark), ink::Snow());
}

// The lambda mirrors x about the middle of the grid (16 - v) for the second pass, so the two
// swords cross. Each sword is a blade, then grip, crossguard and pommel over it.
void DrawSwords(Pen& pen) {
    for (int side = 0; side < 2; ++side) {
        // The second sword is the first mirrored.
        const auto x = [side](float v) { return side ? 16 - v : v; };
        pen.Body(pen.Poly({{x(4.4f), 10.4f},
                           {x(12.8f), 2},
                           {x(14.6f), 1.4f},
                           {x(14), 3.2f},
                           {x(5.6f), 11.6f}}),
                 ink::Silver());
        pen.Body(pen.Line({{x(2.2f), 13.8f}, {x(4.4f), 11.6f}}, 0.75f), ink::Wood());
        pen.Body(pen.Line({{x(2.4f), 9.4f}, {x(6.6f), 13.6f}}, 0.7f), ink::Gold());
        pen.Body(pen.Circle(x(1.8f), 14.2f, 0.9f), ink::Gold());
    }
}

void DrawSkull(Pen& pen) {
    const Rgba bone = Rgb(238, 230, 208);
    pen.Body(Union(pen.Circle(8, 7, 5.6f), pen.Rect(4.6f, 9, 6.8f, 5.4f, 1.4f)), bone);
    pen.Flat(pen.Ellipse(5.8f, 7.6f, 1.6f, 1.8f), Dark());
    pen.Flat(pen.Ellipse(10.2f, 7.6f, 1.6f, 1.8f), Dark());
    pen.Flat(pen.Poly({{8, 9.6f}, {7, 11.4f}, {9, 11.4f}}), Dark());
    // Three tooth gaps, evenly spaced 1.5 apart.
    for (float x : {6.5f, 8.f, 9.5f})
        pen.Flat(pen.Line({{x, 12.4f}, {x, 14}}, 0.3f), Dark());
}

// The sheet and its text lines come first; the two rolls then cover its top and bottom edges, and
// the seal lies over the lower roll.
void DrawScroll(Pen& pen) {
    pen.Body(pen.Rect(3, 2.5f, 10, 11), ink::Paper());
    for (float y : {5.5f, 7.5f, 9.5f})
        pen.Flat(pen.Line({{5, y}, {11, y}}, 0.35f), Rgb(150, 120, 90));
    pen.Body(pen.Rect(2, 1.2f, 12, 2.8f, 1.4f), Scale(ink::Paper(), 0.85f));
    pen.Body(pen.Rect(2, 12, 12, 2.8f, 1.4f), Scale(ink::Paper(), 0.85f));
    pen.Body(pen.Circle(11, 12.4f, 1.8f), ink::Red());
}

// Eight teeth at 45-degree steps, each a trapezoid 2.8 wide at radius 4 narrowing to 2.2 at radius
// 7.2. The hole is cut after the union, so it goes through the whole gear as one body.
void DrawGear(Pen& pen, Rgba colour) {
    Shape gear = pen.Circle(8, 8, 5);
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 4;
        const Vec dir{std::cos(a), std::sin(a)};
        const Vec side{-dir.Y, dir.X};
        const Vec c{8, 8};
        gear = Union(std::move(gear),
                     pen.Poly({c + dir * 4 + side * 1.4f, c + dir * 7.2f + side * 1.1f,
                               c + dir * 7.2f - side * 1.1f, c + dir * 4 - side * 1.4f}));
    }
    pen.Body(Subtract(std::move(gear), pen.Circle(8, 8, 2)), colour);
}

// Shaft and two bits along a diagonal, then a bow whose hole is offset towards the upper left.
void DrawKey(Pen& pen) {
    pen.Body(pen.Line({{7, 7.5f}, {14, 14.5f}}, 1), ink::Gold());
    pen.Body(pen.Line({{11.5f, 12}, {9.8f, 13.7f}}, 0.8f), ink::Gold());
    pen.Body(pen.Line({{13.4f, 13.9f}, {12.1f, 15.2f}}, 0.8f), ink::Gold());
    pen.Body(Subtract(pen.Circle(5.2f, 5.2f, 4), pen.Circle(4.6f, 4.6f, 1.4f)), ink::Gold());
}

// The shackle is drawn before the body, so the body hides its ends. The keyhole is a circle joined
// with a slot beneath it.
void DrawLock(Pen& pen) {
    pen.Body(pen.Line(Arc({8, 7}, 3.6f, 4, 180, 360), 1.1f), ink::Silver());
    pen.Body(pen.Rect(2.8f, 7, 10.4f, 8, 1.4f), ink::Gold());
    pen.Flat(Union(pen.Circle(8, 10.2f, 1.3f), pen.Rect(7.4f, 10.2f, 1.2f, 2.8f)), Dark());
}

// The snow patches are optional. The green foothills at 90 percent opacity are laid over the stone
// in both cases.
void DrawMountain(Pen& pen, bool snowCap) {
    pen.Body(pen.Poly({{0.5f, 14.5f}, {6, 3}, {9, 8}, {11, 5.5f}, {15.5f, 14.5f}}), ink::Stone());
    if (snowCap) {
        pen.Flat(pen.Poly({{4.3f, 6.2f}, {6, 3.4f}, {7.9f, 6.4f}, {6.8f, 5.8f}, {5.7f, 6.9f}}),
                 ink::Snow());
        pen.Flat(pen.Poly({{10, 7}, {11, 5.9f}, {12.1f, 7.6f}, {11.1f, 7.2f}}), ink::Snow());
    }
    pen.Flat(pen.Poly({{1.2f, 14}, {4, 10.5f}, {7, 12}, {10, 10.2f}, {14.8f, 14}}),
             WithAlpha(ink::Leaf(), 0.9f));
}

// Rays form an 8-point star between 1.75 and 1.05 radii, behind the disc. The disc's radial
// gradient starts a third of the radius up and to the left of centre.
void DrawSun(Pen& pen, float x, float y, float radius) {
    pen.Body(pen.Poly(StarPoints(x, y, radius * 1.75f, radius * 1.05f, 8)), ink::Gold());
    pen.Body(pen.Circle(x, y, radius),
             Radial(pen.P(x - radius / 3, y - radius / 3), pen.L(radius * 1.4f), Rgb(255, 246, 170),
                    ink::Fire()));
}

// Every measure is in units of half the width w: three circles plus a rounded base bar. The
// vertical gradient spans the cloud's own bounds, lighter at the top and darker at the bottom.
void DrawCloud(Pen& pen, float x, float y, float width, Rgba colour) {
    const float w = width / 2;
    const Shape cloud =
        Union(Union(pen.Circle(x - w * 0.45f, y + w * 0.1f, w * 0.45f),
                    pen.Circle(x + w * 0.05f, y - w * 0.2f, w * 0.6f)),
              Union(pen.Circle(x + w * 0.55f, y + w * 0.15f, w * 0.42f),
                    pen.Rect(x - w * 0.85f, y + w * 0.05f, w * 1.7f, w * 0.5f, w * 0.25f)));
    const Box b = cloud.Bounds;
    pen.Body(cloud, Vertical(b.Y0, Lighter(colour, 0.5f), b.Y1, Scale(colour, 0.8f)));
}

// Six arms at 60-degree steps starting straight up. Each arm has a V-shaped branch whose point
// lies at 5 along the arm and whose ends sit at 3.4 along and 2.2 to either side. All parts are
// united so they are filled as one shape.
void DrawSnowflake(Pen& pen) {
    Shape flake = pen.Circle(8, 8, 1);
    for (int i = 0; i < 6; ++i) {
        const float a = kPi * static_cast<float>(i) / 3 - kPi / 2;
        const Vec dir{std::cos(a), std::sin(a)};
        const Vec side{-dir.Y, dir.X};
        const Vec c{8, 8};
        flake = Union(std::move(flake), pen.Line({c, c + dir * 6.8f}, 0.5f));
        flake = Union(std::move(flake), pen.Line({c + dir * 3.4f + side * 2.2f, c + dir * 5,
                                                  c + dir * 3.4f - side * 2.2f},
                                                 0.45f));
    }
    pen.Body(flake, Rgb(150, 206, 250));
}

void DrawBolt(Pen& pen) {
    pen.Body(pen.Poly({{9.5f, 0.8f},
                       {3.5f, 9},
                       {7.4f, 9},
                       {5.2f, 15.4f},
                       {12.8f, 5.8f},
                       {8.6f, 5.8f},
                       {11.6f, 0.8f}}),
             ink::Gold());
}

// A circle joined with a triangle gives the pointed top. The translucent white ellipse on the left
// is the highlight.
void DrawDrop(Pen& pen) {
    pen.Body(Union(pen.Circle(8, 10, 4.4f), pen.Poly({{8, 1.2f}, {4.1f, 8.6f}, {11.9f, 8.6f}})),
             ink::Water());
    pen.Flat(pen.Ellipse(6.4f, 10.2f, 1, 1.8f), Rgba{1, 1, 1, 0.7f});
}

// The inner yellow flame repeats the circle-plus-triangle build of the outer one, smaller and
// lower.
void DrawFlame(Pen& pen) {
    pen.Body(Union(pen.Circle(8, 10.5f, 4.4f), pen.Poly({{8.6f, 0.8f}, {3.7f, 9}, {12.4f, 9.4f}})),
             ink::Fire());
    pen.Flat(Union(pen.Circle(8, 11.6f, 2.4f), pen.Poly({{8.2f, 6}, {5.8f, 11}, {10.3f, 11}})),
             Rgb(255, 226, 110));
}

// The roof comes last, so it covers the top of the wall.
void DrawHouse(Pen& pen) {
    pen.Body(pen.Rect(3, 7.5f, 10, 7), Rgb(232, 210, 168));
    pen.Body(pen.Rect(7, 10.2f, 2.8f, 4.3f), ink::Wood());
    pen.Body(pen.Rect(4.4f, 9, 1.8f, 1.8f), ink::Sky());
    pen.Body(pen.Poly({{1, 8.6f}, {8, 1.8f}, {15, 8.6f}}), Rgb(196, 80, 50));
}

// The wall gets three merlons. The two side towers are drawn after it and cover its edges; each
// tower gets its roof before the next tower.
void DrawCastle(Pen& pen) {
    const Rgba stone = Rgb(186, 180, 168);
    const Rgba roof = Rgb(200, 70, 50);
    Shape wall = pen.Rect(4.5f, 8, 7, 7);
    for (float x : {4.5f, 7.2f, 9.9f})
        wall = Union(std::move(wall), pen.Rect(x, 6.4f, 1.6f, 2));
    pen.Body(wall, stone);
    for (float x : {1.2f, 10.8f}) {
        pen.Body(pen.Rect(x, 6, 4, 9), Scale(stone, 0.92f));
        pen.Body(pen.Poly({{x - 0.6f, 6.4f}, {x + 2, 1}, {x + 4.6f, 6.4f}}), roof);
    }
    pen.Flat(Union(pen.Circle(8, 11.6f, 1.6f), pen.Rect(6.4f, 11.6f, 3.2f, 3.4f)), Dark());
}

// Body and upper ledge with three merlons, filled as one shape, then courses, door and window.
void DrawTower(Pen& pen) {
    const Rgba stone = Rgb(170, 164, 152);
    Shape tower = Union(pen.Rect(4.5f, 4.5f, 7, 10.5f), pen.Rect(3.5f, 3, 9, 2.6f));
    for (float x : {3.5f, 6.7f, 9.9f})
        tower = Union(std::move(tower), pen.Rect(x, 1, 2.6f, 2.4f));
    pen.Body(tower, stone);
    for (float y : {8.f, 11.f})
        pen.Flat(pen.Line({{4.8f, y}, {11.2f, y}}, 0.25f), Scale(stone, 0.7f));
    pen.Flat(Union(pen.Circle(8, 12.4f, 1.3f), pen.Rect(6.7f, 12.4f, 2.6f, 2.6f)), Dark());
    pen.Flat(pen.Rect(7.3f, 5.6f, 1.4f, 2), Dark());
}

// The trunk is drawn first, so the crown of three circles hides its top.
void DrawTree(Pen& pen) {
    pen.Body(pen.Rect(6.8f, 9, 2.4f, 6), ink::Wood());
    pen.Body(Union(Union(pen.Circle(8, 5.5f, 4.3f), pen.Circle(4.8f, 8.6f, 3.3f)),
                   pen.Circle(11.2f, 8.6f, 3.3f)),
             ink::Leaf());
}

void DrawFlag(Pen& pen, Rgba cloth) {
    pen.Body(pen.Line({{3.5f, 1.5f}, {3.5f, 15}}, 0.7f), ink::Wood());
    pen.Body(
        pen.Poly({{4.4f, 2}, {9, 3.2f}, {14, 2}, {12.4f, 5.4f}, {14, 8.8f}, {9, 10}, {4.4f, 8.8f}}),
        cloth);
    pen.Body(pen.Circle(3.5f, 1.5f, 1), ink::Gold());
}

void DrawCrown(Pen& pen) {
    pen.Body(pen.Poly({{1.5f, 12.5f},
                       {1.5f, 4.5f},
                       {5, 8.4f},
                       {8, 2.5f},
                       {11, 8.4f},
                       {14.5f, 4.5f},
                       {14.5f, 12.5f}}),
             ink::Gold());
    pen.Body(pen.Rect(1.5f, 11, 13, 3), Scale(ink::Gold(), 0.9f));
    pen.Body(pen.Circle(8, 12.5f, 1.1f), ink::Red());
    pen.Body(pen.Circle(4.4f, 12.5f, 0.9f), ink::Water());
    pen.Body(pen.Circle(11.6f, 12.5f, 0.9f), ink::Leaf());
}

// The outline is the straight top edge followed by two smoothed curves meeting at the point (8,
// 14.8).
void DrawShield(Pen& pen) {
    std::vector<Vec> outline{{2.2f, 2}, {13.8f, 2}};
    Append(outline, Smooth({{13.8f, 2}, {13.4f, 9}, {8, 14.8f}}, 6));
    Append(outline, Smooth({{8, 14.8f}, {2.6f, 9}, {2.2f, 2}}, 6));
    pen.Body(pen.Poly(outline), ink::Water());
    pen.Flat(pen.Line({{8, 3}, {8, 13.4f}}, 1), ink::Gold());
    pen.Flat(pen.Line({{3.2f, 6.5f}, {12.8f, 6.5f}}, 1), ink::Gold());
}

// The centre sits at y 8.6 rather than 8, so the five-pointed star, which is taller upwards, stays
// inside the grid.
void DrawStar(Pen& pen, Rgba colour) {
    pen.Body(pen.Poly(StarPoints(8, 8.6f, 7.4f, 3, 5)), colour);
}

// Two circles form the lobes and a triangle from their sides forms the point.
void DrawHeart(Pen& pen) {
    pen.Body(Union(Union(pen.Circle(5.2f, 6, 3.6f), pen.Circle(10.8f, 6, 3.6f)),
                   pen.Poly({{1.9f, 7.4f}, {14.1f, 7.4f}, {8, 14.4f}})),
             ink::Red());
    Glint(pen, 4.6f, 5, 0.9f);
}

// A darker lower facet and an even darker girdle line give the cut.
void DrawGem(Pen& pen) {
    const Rgba gem = Rgb(90, 200, 230);
    pen.Body(pen.Poly({{4, 2.5f}, {12, 2.5f}, {15, 6.5f}, {8, 14.5f}, {1, 6.5f}}), gem);
    pen.Flat(pen.Poly({{1.8f, 6.5f}, {14.2f, 6.5f}, {8, 13.6f}}), Scale(gem, 0.8f));
    pen.Flat(pen.Line({{1.5f, 6.5f}, {14.5f, 6.5f}}, 0.3f), Scale(gem, 0.5f));
    Glint(pen, 6, 4.5f, 0.9f);
}

// Handles, base and stem come first; the cup is drawn last, over the handle ends and the stem top.
void DrawTrophy(Pen& pen) {
    pen.Body(pen.Line(Arc({4, 5.5f}, 2.6f, 2.6f, 90, 270), 0.7f), ink::Gold());
    pen.Body(pen.Line(Arc({12, 5.5f}, 2.6f, 2.6f, -90, 90), 0.7f), ink::Gold());
    pen.Body(pen.Rect(4.5f, 12.4f, 7, 2.6f, 0.6f), Rgb(150, 100, 50));
    pen.Body(pen.Rect(7, 9, 2, 3.6f), ink::Gold());
    std::vector<Vec> cup{{3.8f, 2}, {12.2f, 2}};
    Append(cup, Smooth({{12.2f, 2}, {11.2f, 7.5f}, {8, 9.6f}, {4.8f, 7.5f}, {3.8f, 2}}, 5));
    pen.Body(pen.Poly(cup), ink::Gold());
    Glint(pen, 6, 4, 0.8f);
}

// All parts are united before a single Body call, so the anchor is filled as one shape.
void DrawAnchor(Pen& pen) {
    const Rgba iron = Rgb(90, 110, 140);
    pen.Body(
        Union(Union(pen.Line({{8, 4}, {8, 14}}, 1), pen.Line({{4.8f, 6.5f}, {11.2f, 6.5f}}, 0.8f)),
              Union(pen.Line(Arc({8, 9}, 5.6f, 5.2f, 15, 165), 1),
                    Subtract(pen.Circle(8, 2.8f, 2), pen.Circle(8, 2.8f, 0.9f)))),
        iron);
}

// The tail is drawn first and the body covers its root.
void DrawFish(Pen& pen) {
    pen.Body(pen.Poly({{10.5f, 8}, {15.2f, 3.8f}, {15.2f, 12.2f}}), Scale(ink::Fire(), 0.9f));
    pen.Body(pen.Ellipse(7, 8, 6, 3.9f), ink::Fire());
    pen.Flat(pen.Circle(4, 7, 0.9f), Dark());
    pen.Flat(pen.Line(Arc({5.4f, 8}, 2.4f, 2.6f, -50, 50, 6), 0.3f), Scale(ink::Fire(), 0.6f));
}

// Tail, then body and head, breast, beak, wing, eye and legs, each over the parts before it.
void DrawBird(Pen& pen) {
    const Rgba blue = Rgb(70, 140, 224);
    pen.Body(pen.Poly({{0.8f, 8.4f}, {5, 8.6f}, {3.6f, 11.6f}}), Scale(blue, 0.8f));
    pen.Body(Union(pen.Ellipse(7.6f, 9.6f, 5, 4.2f), pen.Circle(10.6f, 6.2f, 3.2f)), blue);
    pen.Flat(pen.Ellipse(9.6f, 11, 3, 2.2f), Rgb(246, 150, 60));
    pen.Body(pen.Poly({{13.4f, 5.4f}, {15.8f, 6.6f}, {13.4f, 7.6f}}), ink::Gold());
    pen.Body(pen.Ellipse(5.8f, 9.4f, 2.8f, 2), Scale(blue, 0.75f));
    pen.Flat(pen.Circle(11.4f, 5.6f, 0.9f), Dark());
    pen.Flat(pen.Line({{7, 13.6f}, {6.4f, 15.2f}}, 0.35f), Dark());
    pen.Flat(pen.Line({{9, 13.6f}, {9.4f, 15.2f}}, 0.35f), Dark());
}

// The cap is an ellipse clipped at y 8.8, drawn after the stem so it covers the stem's top.
void DrawMushroom(Pen& pen) {
    pen.Body(pen.Rect(5.8f, 8, 4.4f, 6.8f, 1.6f), ink::Paper());
    pen.Body(Intersect(pen.Ellipse(8, 8.5f, 7, 6.5f), pen.Rect(0, 0, 16, 8.8f)), ink::Red());
    for (Vec dot : {Vec{5, 5}, Vec{9.2f, 3.6f}, Vec{11.6f, 6.4f}, Vec{7.2f, 7.2f}})
        pen.Flat(pen.Circle(dot.X, dot.Y, 0.9f), ink::Snow());
}

// The fuse is drawn before the bomb so the bomb hides its base. A 6-point spark sits at the fuse's
// end.
void DrawBomb(Pen& pen) {
    pen.Body(pen.Line(Smooth({{10, 5}, {11.5f, 3}, {13.5f, 2.6f}}), 0.5f), ink::Wood());
    pen.Body(pen.Circle(7, 10, 5.2f), Rgb(70, 70, 86));
    pen.Body(pen.Rect(8, 4.2f, 3, 2.4f, 0.5f), ink::Iron());
    pen.Body(pen.Poly(StarPoints(13.8f, 2.4f, 2.3f, 0.9f, 6)), ink::Gold());
    Glint(pen, 5, 8, 1.1f);
}

// Handle first, then the curved iron head, a thick smoothed line, over its top.
void DrawPickaxe(Pen& pen) {
    pen.Body(pen.Line({{3, 14.6f}, {10, 5}}, 0.95f), ink::Wood());
    pen.Body(
        pen.Line(Smooth({{2.6f, 5.2f}, {6.8f, 2.4f}, {11.4f, 3}, {14, 6.4f}, {14.4f, 9.6f}}, 5),
                 1.1f),
        ink::Iron());
}

void DrawHammer(Pen& pen) {
    pen.Body(pen.Line({{3.2f, 14.4f}, {9, 6.6f}}, 1), ink::Wood());
    pen.Body(pen.Poly({{5.6f, 2.2f}, {13.4f, 6.6f}, {11.2f, 10.4f}, {3.4f, 6}}), ink::Iron());
}

// Shaft and crossbar, then the blade over the shaft's lower end.
void DrawShovel(Pen& pen) {
    pen.Body(pen.Line({{13, 2.2f}, {7.4f, 9}}, 0.8f), ink::Wood());
    pen.Body(pen.Line({{11.6f, 1.2f}, {14.6f, 3.4f}}, 0.8f), ink::Wood());
    pen.Body(Union(pen.Poly({{6.2f, 6.8f}, {9.6f, 10}, {5.4f, 14.6f}, {1.4f, 10.8f}}),
                   pen.Circle(3.6f, 12.6f, 2.6f)),
             ink::Iron());
}

// Mast, two sails, then the hull over the mast foot, and a wavy water line under it.
void DrawBoat(Pen& pen) {
    pen.Body(pen.Line({{8, 1.6f}, {8, 10}}, 0.5f), ink::Wood());
    pen.Body(pen.Poly({{8.8f, 2.2f}, {8.8f, 9}, {14, 9}}), ink::Paper());
    pen.Body(pen.Poly({{2.6f, 5}, {7.2f, 3}, {7.2f, 9}, {3.4f, 9}}), Scale(ink::Paper(), 0.92f));
    pen.Body(pen.Poly({{1, 10}, {15, 10}, {12.4f, 13.6f}, {3.6f, 13.6f}}), ink::Wood());
    pen.Flat(pen.Line(Smooth({{0.5f, 15},
                              {3, 14.2f},
                              {5.5f, 15},
                              {8, 14.2f},
                              {10.5f, 15},
                              {13, 14.2f},
                              {15.5f, 15}}),
                      0.45f),
             ink::Water());
}

// Water, sand, trunk, then four leaves drawn from one point at the trunk's top out to their tips.
void DrawIsland(Pen& pen) {
    pen.Body(pen.Ellipse(8, 13.4f, 7.6f, 2.4f), ink::Water());
    pen.Body(pen.Ellipse(8.4f, 12.6f, 5, 1.8f), Rgb(236, 208, 140));
    pen.Body(pen.Line(Smooth({{8.6f, 12.4f}, {9, 8.6f}, {8, 4.8f}}), 0.7f), ink::Wood());
    for (Vec tip : {Vec{2.6f, 5.6f}, Vec{4.6f, 2}, Vec{11.4f, 2.2f}, Vec{13.6f, 6.4f}})
        pen.Body(Leaf(pen, {8, 4.6f}, tip, 2.4f), ink::Leaf());
}

// The smoke is drawn first, so the cone covers its lower part. The lava follows the crater edge
// and runs down in two tongues.
void DrawVolcano(Pen& pen) {
    pen.Body(Union(pen.Circle(7, 3.6f, 2.2f), pen.Circle(9.6f, 2.8f, 2)), Rgb(170, 166, 160));
    pen.Body(pen.Poly({{0.5f, 15}, {5.6f, 6.4f}, {10.4f, 6.4f}, {15.5f, 15}}), Rgb(130, 96, 70));
    pen.Flat(pen.Poly({{5.8f, 6.6f},
                       {10.2f, 6.6f},
                       {9.4f, 8},
                       {10, 12},
                       {8.2f, 9.4f},
                       {6.8f, 13},
                       {6.8f, 8.4f}}),
             ink::Fire());
}

// Horns behind the head, then eyes, mouth, and two teeth on the mouth's upper edge.
void DrawMonster(Pen& pen) {
    const Rgba skin = Rgb(120, 176, 70);
    pen.Body(pen.Poly({{3, 5}, {2.4f, 1.4f}, {5.6f, 3.6f}}), Rgb(236, 230, 200));
    pen.Body(pen.Poly({{13, 5}, {13.6f, 1.4f}, {10.4f, 3.6f}}), Rgb(236, 230, 200));
    pen.Body(Union(pen.Ellipse(8, 8.5f, 6.6f, 5.8f), pen.Rect(2, 9, 12, 5.6f, 2)), skin);
    pen.Body(pen.Circle(5.4f, 7.2f, 2), ink::Snow());
    pen.Body(pen.Circle(10.6f, 7.2f, 2), ink::Snow());
    pen.Flat(pen.Circle(5.8f, 7.5f, 0.9f), Dark());
    pen.Flat(pen.Circle(10.2f, 7.5f, 0.9f), Dark());
    pen.Flat(pen.Rect(4, 11, 8, 2.4f, 0.8f), Dark());
    pen.Flat(pen.Poly({{5, 11}, {6.2f, 11}, {5.6f, 12.4f}}), ink::Snow());
    pen.Flat(pen.Poly({{9.8f, 11}, {11, 11}, {10.4f, 12.4f}}), ink::Snow());
}

// The arch is an ellipse cut out of the deck block; five blocks on top form the parapet.
void DrawBridge(Pen& pen) {
    pen.Body(pen.Rect(0.4f, 12, 15.2f, 3.6f, 1), ink::Water());
    const Rgba stone = Rgb(196, 186, 170);
    Shape bridge = Subtract(pen.Rect(0.6f, 5.6f, 14.8f, 8.4f), pen.Ellipse(8, 14.4f, 4.2f, 5.2f));
    for (float x : {1.6f, 4.4f, 7.2f, 10.f, 12.8f})
        bridge = Union(std::move(bridge), pen.Rect(x, 4, 1.6f, 2));
    pen.Body(bridge, stone);
    pen.Flat(pen.Line({{1, 7.4f}, {15, 7.4f}}, 0.3f), Scale(stone, 0.7f));
}

// Four sails at 45, 135, 225 and 315 degrees around the hub. Each is a quadrilateral set 2.4 to
// one side of its arm. The tower is drawn after them and covers their roots, and the hub is drawn
// last.
void DrawWindmill(Pen& pen) {
    const Vec hub{8, 6.2f};
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 4 + kPi / 2 * static_cast<float>(i);
        const Vec dir{std::cos(a), std::sin(a)};
        const Vec side{-dir.Y, dir.X};
        pen.Body(pen.Poly({hub + dir * 1.6f, hub + dir * 7.2f, hub + dir * 7.2f + side * 2.4f,
                           hub + dir * 2.2f + side * 2.4f}),
                 ink::Paper());
    }
    pen.Body(pen.Poly({{5, 15.2f}, {6.6f, 6.4f}, {9.4f, 6.4f}, {11, 15.2f}}), Rgb(226, 196, 150));
    pen.Flat(pen.Rect(7.1f, 11.8f, 1.8f, 3.4f), ink::Wood());
    pen.Body(pen.Circle(hub.X, hub.Y, 1.1f), ink::Wood());
}

void DrawCompass(Pen& pen) {
    pen.Body(pen.Circle(8, 8, 7), Rgb(214, 160, 70));
    pen.Flat(pen.Circle(8, 8, 5.4f), ink::Paper());
    pen.Body(pen.Poly({{8, 2.6f}, {9.6f, 8}, {6.4f, 8}}), ink::Red());
    pen.Body(pen.Poly({{8, 13.4f}, {9.6f, 8}, {6.4f, 8}}), ink::Silver());
    pen.Flat(pen.Circle(8, 8, 0.8f), Dark());
}

// The crescent is the disc minus a circle offset to the upper right.
void DrawMoon(Pen& pen) {
    pen.Body(Subtract(pen.Circle(7.4f, 8, 6.6f), pen.Circle(11, 5.8f, 5.4f)), Rgb(250, 230, 150));
}

// Rocks are drawn from back to front, each a little darker or lighter so the edges read.
void DrawRocks(Pen& pen) {
    pen.Body(pen.Ellipse(8.6f, 6.6f, 4.2f, 3.6f), Scale(ink::Stone(), 0.95f));
    pen.Body(pen.Ellipse(4.8f, 11.4f, 4.2f, 3.4f), ink::Stone());
    pen.Body(pen.Ellipse(11.4f, 11.8f, 4, 3), Scale(ink::Stone(), 0.88f));
}

// A lighter upper facet and a darker lower facet share the corner (8.8, 7.6), then two glints.
void DrawNugget(Pen& pen) {
    pen.Body(pen.Poly({{1.6f, 10.4f},
                       {3, 6},
                       {6, 4.4f},
                       {8, 2.6f},
                       {11.6f, 3.6f},
                       {14.4f, 7.2f},
                       {14, 11.4f},
                       {10.4f, 13.6f},
                       {5.6f, 13.4f}}),
             ink::Gold());
    pen.Flat(pen.Poly({{8, 2.6f}, {8.8f, 7.6f}, {14.4f, 7.2f}, {11.6f, 3.6f}}),
             Lighter(ink::Gold(), 0.35f));
    pen.Flat(pen.Poly({{8.8f, 7.6f}, {14, 11.4f}, {10.4f, 13.6f}, {7, 10.6f}}),
             Scale(ink::Gold(), 0.78f));
    Glint(pen, 5.4f, 7, 1);
    Glint(pen, 11.2f, 5.2f, 0.6f);
}

void DrawSprout(Pen& pen) {
    pen.Body(pen.Ellipse(8, 13.6f, 6.4f, 2.2f), Rgb(140, 96, 60));
    pen.Body(pen.Line(Smooth({{8, 13}, {8.4f, 9.6f}, {8, 6.6f}}), 0.6f), ink::Leaf());
    pen.Body(Leaf(pen, {8, 8}, {2, 4.4f}, 3.6f), ink::Leaf());
    pen.Body(Leaf(pen, {8.2f, 6.8f}, {14, 2.4f}, 3.6f), Lighter(ink::Leaf(), 0.15f));
}

// The ring is drawn first; four coloured circles sit on it at top, right, bottom and left.
void DrawAlliance(Pen& pen) {
    pen.Flat(Ring(pen.Circle(8, 8, 5.4f), pen.L(1.2f)), Rgb(150, 110, 60));
    const Rgba colours[] = {Rgb(50, 100, 220), Rgb(214, 52, 40), Rgb(60, 170, 70),
                            Rgb(240, 206, 50)};
    const Vec places[] = {{8, 2.8f}, {13.2f, 8}, {8, 13.2f}, {2.8f, 8}};
    for (int i = 0; i < 4; ++i)
        pen.Body(pen.Circle(places[i].X, places[i].Y, 2.4f), colours[i]);
}

// Box and cone are joined into one body. Two arcs of the same angle at radii 2.6 and 5.2 are the
// sound waves.
void DrawSpeaker(Pen& pen) {
    pen.Body(Union(pen.Rect(1.4f, 5.6f, 4, 4.8f),
                   pen.Poly({{4.6f, 5.6f}, {9.4f, 2}, {9.4f, 14}, {4.6f, 10.4f}})),
             ink::Iron());
    pen.Flat(pen.Line(Arc({9.6f, 8}, 2.6f, 2.6f, -50, 50, 8), 0.55f), Dark());
    pen.Flat(pen.Line(Arc({9.6f, 8}, 5.2f, 5.2f, -50, 50, 10), 0.55f), Dark());
}

// Foot and neck, then the frame over the neck's top, and a small landscape on the screen.
void DrawMonitor(Pen& pen) {
    pen.Body(pen.Rect(4, 13.2f, 8, 1.8f, 0.6f), ink::Iron());
    pen.Body(pen.Rect(6.6f, 11, 2.8f, 2.6f), ink::Iron());
    pen.Body(pen.Rect(1, 1.8f, 14, 10, 1), Rgb(80, 84, 96));
    pen.Flat(pen.Rect(2.4f, 3.2f, 11.2f, 7.2f), ink::Sky());
    pen.Flat(pen.Poly({{2.4f, 10.4f}, {6, 5.4f}, {8.6f, 8.4f}, {10.4f, 6.6f}, {13.6f, 10.4f}}),
             ink::Leaf());
    pen.Flat(pen.Circle(11.4f, 5, 1.1f), ink::Gold());
}

// Three rows of six keys on a 2.1 pitch, with the middle row shifted 0.5 to the right, and a space
// bar below.
void DrawKeyboard(Pen& pen) {
    pen.Body(pen.Rect(0.6f, 4, 14.8f, 8.6f, 1.2f), Rgb(214, 210, 200));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col)
            pen.Flat(pen.Rect(1.8f + static_cast<float>(col) * 2.1f + (row == 1 ? 0.5f : 0),
                              5.2f + static_cast<float>(row) * 2.1f, 1.5f, 1.5f, 0.3f),
                     Rgb(120, 116, 110));
    pen.Flat(pen.Rect(4.4f, 10.4f, 7.2f, 1.3f, 0.3f), Rgb(120, 116, 110));
}

// Two grips and a middle bar form one body, then a cross pad and two buttons.
void DrawGamepad(Pen& pen) {
    const Rgba body = Rgb(96, 100, 116);
    pen.Body(Union(Union(pen.Ellipse(4.4f, 9.4f, 3.8f, 4), pen.Ellipse(11.6f, 9.4f, 3.8f, 4)),
                   pen.Rect(4.4f, 5, 7.2f, 6, 1.5f)),
             body);
    pen.Flat(Union(pen.Rect(3.8f, 6.6f, 1.3f, 4.2f), pen.Rect(2.3f, 8.1f, 4.2f, 1.3f)),
             Rgb(230, 230, 236));
    pen.Flat(pen.Circle(11, 9.6f, 1), ink::Red());
    pen.Flat(pen.Circle(13, 7.8f, 1), ink::Leaf());
}

// Three bars of rising height, bottom-aligned at y 14.6.
void DrawLevels(Pen& pen) {
    pen.Body(pen.Rect(1.6f, 10, 3.4f, 4.6f, 0.5f), ink::Leaf());
    pen.Body(pen.Rect(6.3f, 6.4f, 3.4f, 8.2f, 0.5f), ink::Gold());
    pen.Body(pen.Rect(11, 2.4f, 3.4f, 12.2f, 0.5f), ink::Red());
}

// Folded sheet, fold lines at the zig-zag corners, a path, and a red cross.
void DrawMap(Pen& pen) {
    pen.Body(pen.Poly({{1, 3.2f},
                       {5.4f, 1.6f},
                       {10.6f, 3.2f},
                       {15, 1.6f},
                       {15, 12.8f},
                       {10.6f, 14.4f},
                       {5.4f, 12.8f},
                       {1, 14.4f}}),
             ink::Paper());
    pen.Flat(pen.Line({{5.4f, 1.8f}, {5.4f, 12.6f}}, 0.25f), Rgb(190, 164, 120));
    pen.Flat(pen.Line({{10.6f, 3.4f}, {10.6f, 14.2f}}, 0.25f), Rgb(190, 164, 120));
    pen.Flat(pen.Line(Smooth({{2.6f, 12}, {4.6f, 8.6f}, {8, 9.6f}, {10, 6.4f}}), 0.4f),
             Rgb(150, 110, 70));
    pen.Flat(pen.Line({{10.4f, 4}, {13.2f, 6.8f}}, 0.6f), ink::Red());
    pen.Flat(pen.Line({{13.2f, 4}, {10.4f, 6.8f}}, 0.6f), ink::Red());
}

// Running bond: odd rows shift by 3, and columns start at -1 so shifted rows begin with a part
// brick. Bricks are clipped to x 1 to 15, and pieces 1 or less wide are skipped. Example: row 0,
// column -1 gives x -5, clipped to 1 to 0.6, so it is skipped; row 1, column -1 gives x -2, drawn
// from 1 to 3.6.
void DrawBricks(Pen& pen) {
    const Rgba clay = Rgb(196, 100, 64);
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 3; ++col) {
            const float x = static_cast<float>(col) * 6 + (row % 2 ? 3 : 0) + 1;
            const float left = std::max(x, 1.f);
            const float right = std::min(x + 5.6f, 15.f);
            if (right - left > 1)
                pen.Body(
                    pen.Rect(left, 2.4f + static_cast<float>(row) * 3, right - left, 2.4f, 0.3f),
                    Scale(clay, 0.9f + 0.05f * static_cast<float>((row + col + 2) % 3)));
        }
}

void DrawDice(Pen& pen) {
    pen.Body(pen.Rect(2, 2, 12, 12, 2.4f), ink::Paper());
    for (Vec dot : {Vec{5, 5}, Vec{11, 5}, Vec{8, 8}, Vec{5, 11}, Vec{11, 11}})
        pen.Flat(pen.Circle(dot.X, dot.Y, 1.2f), ink::Red());
}

// The sun comes first, so the cloud covers its lower left.
void DrawWeather(Pen& pen) {
    DrawSun(pen, 10.4f, 5.4f, 3);
    DrawCloud(pen, 7, 10, 12, Rgb(236, 240, 248));
}

} // namespace brixo::art

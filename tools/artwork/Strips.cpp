// The image strips, made of the symbols of the icon kit.
#include "Strips.h"

#include "IconKit.h"
#include "StrokeFont.h"
#include "Symbols.h"
#include "Textures.h"

#include <cmath>
#include <string>

namespace brixo::art {
namespace {

// A 16-unit grid spread over a part of the cell: the same symbols drawn smaller or larger.
Pen Inset(Pen& pen, float left, float top, float size) {
    // The corner is mapped through the outer pen, and size is turned into outer pixels, so drawing
    // the inner 16-unit grid fills `size` units of the outer one.
    const Vec p = pen.P(left, top);
    return Pen(pen.Target(), p.X, p.Y, pen.L(size));
}

// `count` chevrons of `metal`, stacked from the bottom up.
void DrawChevrons(Pen& pen, int count, Rgba metal) {
    const float spacing = 3.6f;
    // Centres the stack about y = 8. With three chevrons, bottom is 8 + 3.6 + 2 = 13.6, and the
    // chevrons sit at 13.6, 10 and 6.4. The apex of each is 4.4 above its base, so they point up.
    const float bottom = 8 + spacing * static_cast<float>(count - 1) / 2 + 2;
    for (int i = 0; i < count; ++i) {
        const float y = bottom - spacing * static_cast<float>(i);
        pen.Body(pen.Poly({{1.6f, y},
                           {8, y - 4.4f},
                           {14.4f, y},
                           {14.4f, y + 2.6f},
                           {8, y - 1.8f},
                           {1.6f, y + 2.6f}}),
                 metal);
    }
}

// `count` small gold stars in a row.
void DrawStars(Pen& pen, int count) {
    // Fewer stars are drawn larger: 1 star gets 14 units, 2 get 9 and 3 get 7.6.
    const float size = count == 1 ? 14 : count == 2 ? 9 : 7.6f;
    const float width = size * static_cast<float>(count) * 0.75f;
    for (int i = 0; i < count; ++i) {
        // Stars are placed 0.75 × size apart, so neighbours overlap by a quarter. The −size / 8
        // term centres the row: one star of 14 starts at 8 − 5.25 − 1.75 = 1 and spans 1..15.
        const float left = 8 - width / 2 + static_cast<float>(i) * size * 0.75f - size * 0.125f;
        // With three stars, the middle one is raised to the top.
        const float top = count == 3 && i == 1 ? 2.4f : 8 - size / 2;
        Pen star = Inset(pen, left, top, size);
        DrawStar(star, ink::Gold());
    }
}

// The order here is the index in the strip. Index 0 is a bronze dot, 1–3 bronze chevrons, 4–6
// silver, 7–9 gold, 10–12 one to three stars, 13 a star on a blue disc, 14 a crown and 15 a crown
// on a red disc: sixteen images in all.
std::vector<IconPainter> RankPainters() {
    std::vector<IconPainter> ranks;
    ranks.push_back([](Pen& pen) { pen.Body(pen.Circle(8, 8, 3.4f), ink::Bronze()); });
    for (Rgba metal : {ink::Bronze(), ink::Silver(), ink::Gold()})
        for (int count = 1; count <= 3; ++count)
            ranks.push_back([=](Pen& pen) { DrawChevrons(pen, count, metal); });
    for (int count = 1; count <= 3; ++count)
        ranks.push_back([=](Pen& pen) { DrawStars(pen, count); });
    ranks.push_back([](Pen& pen) {
        pen.Body(pen.Circle(8, 8, 7.2f), ink::Water());
        Pen star = Inset(pen, 2.2f, 2, 11.6f);
        DrawStar(star, ink::Gold());
    });
    ranks.push_back([](Pen& pen) { DrawCrown(pen); });
    ranks.push_back([](Pen& pen) {
        pen.Body(pen.Circle(8, 8, 7.4f), ink::Red());
        Pen crown = Inset(pen, 2.4f, 2, 11.2f);
        DrawCrown(crown);
    });
    return ranks;
}

// An empty check box in `box` colour.
void DrawCheckBox(Pen& pen, Rgba box) {
    pen.Body(pen.Rect(1.6f, 1.6f, 12.8f, 12.8f, 2), box);
}

void DrawTick(Pen& pen, Rgba colour) {
    pen.Body(pen.Line({{4.2f, 8}, {6.8f, 11}, {12.6f, 3.4f}}, 1.2f), colour);
}

void DrawCross(Pen& pen) {
    // Both strokes are joined into one shape and painted in a single call.
    pen.Body(Union(pen.Line({{4.6f, 4.6f}, {11.4f, 11.4f}}, 1.1f),
                   pen.Line({{11.4f, 4.6f}, {4.6f, 11.4f}}, 1.1f)),
             ink::Red());
}

// The state images of a list: an empty box, then the given marks.
std::vector<IconPainter> StatePainters(bool withCross) {
    // With the cross there are four states (empty, cross, tick, tick on yellow); without it there
    // are three. The tick therefore sits at index 2 in the first case and at index 1 in the
    // second.
    std::vector<IconPainter> states{[](Pen& pen) { DrawCheckBox(pen, ink::Snow()); }};
    if (withCross)
        states.push_back([](Pen& pen) {
            DrawCheckBox(pen, ink::Snow());
            DrawCross(pen);
        });
    states.push_back([](Pen& pen) {
        DrawCheckBox(pen, ink::Snow());
        DrawTick(pen, Rgb(60, 176, 60));
    });
    states.push_back([](Pen& pen) {
        DrawCheckBox(pen, Rgb(255, 240, 190));
        DrawTick(pen, Rgb(40, 150, 50));
    });
    return states;
}

// A key cap with a symbol on its face.
void DrawKeyCap(Pen& pen, const IconPainter& symbol) {
    pen.Body(pen.Rect(0.8f, 0.8f, 14.4f, 14.4f, 3), Rgb(200, 184, 156));
    // The face stops 2.5 units above the cap's bottom edge, so the darker cap shows below it as
    // the key's side. The gradient needs canvas y values, so both ends are converted through
    // pen.P.
    pen.Flat(pen.Rect(2, 1.5f, 12, 11.2f, 2.4f),
             Vertical(pen.P(0, 1.5f).Y, Rgb(246, 238, 220), pen.P(0, 12.7f).Y, Rgb(226, 212, 186)));
    Pen face = Inset(pen, 2.6f, 1.9f, 10.8f);
    symbol(face);
}

enum class Direction { Left, Right, Up, Down };

// Only the left-pointing arrow is defined. Right mirrors x; Up swaps x and y, moving the tip from
// (1.2, 8) to (8, 1.2); Down swaps and then mirrors, putting the tip at (8, 14.8).
void DrawArrow(Pen& pen, Direction direction, Rgba colour) {
    // The arrow to the left, turned for the other directions.
    const std::vector<Vec> left{{1.2f, 8},      {7.4f, 1.8f},  {7.4f, 5.6f}, {14.8f, 5.6f},
                                {14.8f, 10.4f}, {7.4f, 10.4f}, {7.4f, 14.2f}};
    std::vector<Vec> points;
    for (Vec p : left) {
        switch (direction) {
        case Direction::Left:
            points.push_back(p);
            break;
        case Direction::Right:
            points.push_back({16 - p.X, p.Y});
            break;
        case Direction::Up:
            points.push_back({p.Y, p.X});
            break;
        case Direction::Down:
            points.push_back({p.Y, 16 - p.X});
            break;
        }
    }
    pen.Body(pen.Poly(points), colour);
}

Rgba ArrowColour() {
    return Rgb(226, 96, 40);
}

// Selecting the crew member beside the current one: an arrow and a figure.
void DrawSelectSide(Pen& pen, bool right) {
    // The arrow goes on the side it points to, and the figure on the other side.
    Pen arrow = Inset(pen, right ? 9.4f : 0, 4.4f, 7.2f);
    DrawArrow(arrow, right ? Direction::Right : Direction::Left, ArrowColour());
    DrawFigure(pen, right ? 5.2f : 10.8f, 5.4f, 0.62f, ink::Water());
}

void DrawSelect(Pen& pen) {
    DrawFigure(pen, 8, 5.6f, 0.72f, ink::Water());
    for (float sx : {1.f, -1.f})
        for (float sy : {1.f, -1.f}) {
            // sx and sy pick one corner each, at 1 or 15 units, and both legs of each bracket run
            // 3.2 units inwards from that corner.
            const float x = 8 - sx * 7, y = 8 - sy * 7;
            pen.Body(pen.Line({{x, y + sy * 3.2f}, {x, y}, {x + sx * 3.2f, y}}, 0.7f), ink::Gold());
        }
}

void DrawThrow(Pen& pen) {
    // Four points at 6 steps give 19 points, ending at (13.6, 7.4).
    const std::vector<Vec> path = Smooth({{4.4f, 10.4f}, {7, 4.6f}, {11, 3.4f}, {13.6f, 7.4f}}, 6);
    pen.Body(pen.Line(path, 0.8f), ArrowColour());
    // The head points along the path's last piece.
    const Vec tip{14.6f, 11};
    const Vec back = path[path.size() - 2];
    const Vec along = (tip - back) * (1 / Length(tip - back));
    const Vec across{-along.Y, along.X};
    // The base of the head is 4 units back from the tip and 5.2 units across.
    const Vec base = tip - along * 4;
    pen.Body(pen.Poly({tip, base + across * 2.6f, base - across * 2.6f}), ArrowColour());
    pen.Body(pen.Circle(3.4f, 12.2f, 2.6f), ink::Stone());
}

void DrawStop(Pen& pen) {
    Pen arrow = Inset(pen, 1, 0, 14);
    DrawArrow(arrow, Direction::Down, ArrowColour());
    pen.Body(pen.Rect(2, 13.4f, 12, 2.2f, 0.6f), Rgb(90, 84, 80));
}

void DrawMenu(Pen& pen) {
    for (float y : {3.4f, 7.4f, 11.4f})
        pen.Body(pen.Rect(2, y, 12, 2.4f, 1), Rgb(110, 100, 92));
}

// A flag waving in the player's colour, lit by its folds.
void DrawColourFlag(Pen& pen, Rgba colour) {
    pen.Body(pen.Line({{7, 4}, {7, 34}}, 1.4f), ink::Wood());
    std::vector<Vec> cloth = Smooth({{8.4f, 5}, {18, 3}, {28, 7}, {36, 4}, {44, 6}}, 6);
    // The top edge, the outer edge and the bottom edge (run back towards the pole) are joined into
    // one outline, which Poly closes along the pole.
    Append(cloth, Smooth({{44, 6}, {42.4f, 16}, {44, 26}}, 4));
    Append(cloth, Smooth({{44, 26}, {36, 24}, {28, 27}, {18, 23}, {8.4f, 25}}, 6));
    pen.Body(pen.Poly(cloth), [colour, &pen](Vec p) {
        // x is measured from the cell's left edge in canvas pixels, so every flag in the strip
        // gets the same folds. The sine varies brightness by ±16%.
        const float fold = std::sin((p.X - pen.P(0, 0).X) * 0.2f);
        return Scale(Lighter(colour, 0.12f), 1 + 0.16f * fold);
    });
    pen.Body(pen.Circle(7, 3.4f, 2.4f), ink::Gold());
}

// The keyboard with the keys of one block lit, or none.
void DrawKeyboardBlock(Pen& pen, int block) {
    pen.Body(pen.Rect(1, 6, 61.5f, 25, 3), Rgb(196, 192, 184));
    const auto key = [&](float x, float y, bool lit, float width = 3.2f) {
        // The darker copy 0.8 lower is drawn first, so it shows only as a shadow under each key.
        pen.Flat(pen.Rect(x, y + 0.8f, width, 3.2f, 0.6f), Rgb(120, 116, 108));
        pen.Flat(pen.Rect(x, y, width, 3.2f, 0.6f), lit ? Rgb(250, 204, 70) : Rgb(244, 242, 236));
    };
    const float pitch = 4;
    const int rowKeys[] = {11, 10, 10, 8};
    const float rowStart[] = {3.5f, 5, 6, 7.5f};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < rowKeys[row]; ++col) {
            // Block 1 lights the left three keys of rows 1–3, and block 4 the first seven keys of
            // the top row. Block 3 lights the right three keys of rows 1 and 2 but four keys of
            // the short last row: 8 − 3 − 1 = 4, which covers columns 4..7.
            const bool lit = (block == 1 && row >= 1 && col <= 2) ||
                             (block == 3 && row >= 1 && col >= rowKeys[row] - 3 - (row == 3)) ||
                             (block == 4 && row == 0 && col <= 6);
            key(rowStart[row] + pitch * static_cast<float>(col),
                8.5f + 4.8f * static_cast<float>(row), lit);
        }
    // The long bottom key is never lit.
    key(14, 27.7f, false, 20);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            key(49 + pitch * static_cast<float>(col), 13.3f + 4.8f * static_cast<float>(row),
                block == 2);
    // Block 0 lights nothing and gets no number badge.
    if (block > 0) {
        pen.Body(pen.Circle(71.5f, 18, 6.6f), Rgb(250, 204, 70));
        // Blocks 1..4 become the characters '1'..'4'.
        const std::string digit(1, static_cast<char>('0' + block));
        pen.Flat(TextShape(CentredOn(LayOutText(digit, 8, 1.1f), pen.P(71.5f, 18))),
                 OutlineColour());
    }
}

// A small raised button of the id list, with its symbol.
void DrawListButton(Pen& pen, const IconPainter& symbol) {
    // The texture is rebuilt on every call. Positions wrap modulo its 64 × 32 size, so the grain
    // repeats across the button.
    const Canvas grain = WoodTexture(64, 32, Rgb(214, 184, 140), 124);
    pen.Flat(pen.Rect(0, 0, 23, 17), [&](Vec p) {
        return grain.Get(static_cast<int>(p.X) % 64, static_cast<int>(p.Y) % 32);
    });
    // A light band just inside the edge, since Ring lies inside the shape.
    pen.Flat(Ring(pen.Rect(0, 0, 23, 17), 1), Rgba{1, 0.97f, 0.9f, 0.8f});
    // The rectangle minus a copy moved one unit up and left leaves a one-unit dark strip along the
    // right and bottom edges.
    pen.Flat(Subtract(pen.Rect(0, 0, 23, 17), pen.Rect(-1, -1, 23, 17)), Rgb(96, 70, 46));
    symbol(pen);
}

} // namespace

Bytes RankImages() {
    return KeyedBmp24(PaintStrip(16, 16, RankPainters()));
}

Bytes CrewStateImages() {
    return KeyedBmp24(PaintStrip(16, 16, StatePainters(true)));
}

Bytes PlayerStateImages() {
    return KeyedBmp24(PaintStrip(16, 16, StatePainters(false)));
}

Bytes ControlPictures() {
    std::vector<IconPainter> pictures;
    // The pictures follow block order: the four keyboard blocks, then the gamepad.
    for (int block = 1; block <= 4; ++block)
        pictures.push_back([block](Pen& pen) { DrawKeyboardBlock(pen, block); });
    pictures.push_back([](Pen& pen) {
        // The gamepad grid is drawn 44 units large from y = −4, so part of it extends past the
        // cell's own grid.
        Pen pad = Inset(pen, 18, -4, 44);
        DrawGamepad(pad);
    });
    return KeyedBmp8(PaintStrip(80, 36, pictures, 36));
}

Bytes LargeIcons() {
    // The position in this list is the image's index in the strip.
    const std::vector<IconPainter> icons{
        [](Pen& pen) { DrawFigure(pen, 8, 6, 0.95f, ink::Red()); },
        DrawCrew,
        DrawCoins,
        DrawQuestion,
        DrawSwords,
        DrawSkull,
        DrawScroll,
        DrawBricks,
        DrawKey,
    };
    return KeyedBmp24(PaintStrip(32, 32, icons));
}

Bytes CommandIcons() {
    // The order here is the index of each command image.
    const std::vector<IconPainter> symbols{
        [](Pen& pen) { DrawSelectSide(pen, false); },
        DrawSelect,
        [](Pen& pen) { DrawSelectSide(pen, true); },
        DrawThrow,
        [](Pen& pen) { DrawArrow(pen, Direction::Up, ArrowColour()); },
        DrawShovel,
        [](Pen& pen) { DrawArrow(pen, Direction::Left, ArrowColour()); },
        DrawStop,
        [](Pen& pen) { DrawArrow(pen, Direction::Right, ArrowColour()); },
        DrawMenu,
    };
    std::vector<IconPainter> caps;
    for (const IconPainter& symbol : symbols)
        caps.push_back([symbol](Pen& pen) { DrawKeyCap(pen, symbol); });
    return KeyedBmp24(PaintStrip(32, 32, caps));
}

Bytes ColourPictures() {
    // Eight colours give eight flags, in this order.
    const Rgba colours[] = {Rgb(44, 96, 214),  Rgb(214, 44, 40),  Rgb(50, 164, 64),
                            Rgb(244, 204, 44), Rgb(146, 70, 196), Rgb(40, 182, 204),
                            Rgb(244, 134, 32), Rgb(236, 236, 232)};
    std::vector<IconPainter> flags;
    for (Rgba colour : colours)
        flags.push_back([colour](Pen& pen) { DrawColourFlag(pen, colour); });
    return KeyedBmp8(PaintStrip(48, 36, flags, 36));
}

Bytes RoundIcons() {
    // The position in this list is the image's index.
    const std::vector<IconPainter> icons{
        [](Pen& pen) { DrawFolder(pen, false); },
        [](Pen& pen) { DrawFolder(pen, true); },
        DrawSprout,
        DrawHammer,
        DrawBoat,
        DrawNugget,
        DrawPickaxe,
        [](Pen& pen) { DrawMountain(pen, true); },
        DrawCastle,
        DrawMonster,
        DrawIsland,
        DrawVolcano,
        DrawHouse,
        DrawTree,
        DrawTower,
        [](Pen& pen) { DrawFlag(pen, ink::Red()); },
        DrawCrown,
        DrawRocks,
        DrawSkull,
        DrawShield,
        DrawSwords,
        DrawAlliance,
        [](Pen& pen) { DrawSun(pen, 8, 8, 4); },
        DrawMoon,
        [](Pen& pen) { DrawStar(pen, ink::Gold()); },
        DrawSnowflake,
        DrawBolt,
        [](Pen& pen) {
            // Rain lines are drawn first, so the cloud painted after them covers their tops.
            for (float x : {4.5f, 8.5f, 12.5f})
                pen.Body(pen.Line({{x, 11}, {x - 1.2f, 14.6f}}, 0.55f), ink::Water());
            DrawCloud(pen, 8, 6.4f, 14, Rgb(200, 210, 226));
        },
        DrawFlame,
        DrawDrop,
        DrawLock,
        DrawKey,
        DrawBomb,
        DrawHeart,
        DrawGem,
        DrawBridge,
        DrawWindmill,
        DrawFish,
        DrawBird,
        DrawMushroom,
        DrawAnchor,
        DrawCompass,
        DrawTrophy,
    };
    return KeyedBmp8(PaintStrip(16, 16, icons));
}

Bytes TabIcons() {
    // The position in this list is the image's index.
    const std::vector<IconPainter> icons{
        [](Pen& pen) { DrawFlag(pen, ink::Water()); },
        DrawMap,
        DrawMonitor,
        DrawDice,
        [](Pen& pen) { DrawMountain(pen, true); },
        DrawSpeaker,
        [](Pen& pen) { DrawGear(pen, ink::Iron()); },
        [](Pen& pen) { DrawFigure(pen, 8, 6, 0.95f, ink::Red()); },
        DrawWeather,
        DrawCrew,
        DrawKeyboard,
        DrawLevels,
        DrawGamepad,
    };
    return KeyedBmp24(PaintStrip(16, 16, icons));
}

Bytes IdListButtons() {
    // Three buttons, each 17 rows tall, stacked into 51 rows. Each is drawn in its own cell and
    // then copied in at y = 17 × index.
    Canvas canvas(23, 51);
    const auto button = [&](int index, const IconPainter& symbol) {
        Canvas cell(23, 17);
        Pen pen(cell, 0, 0, 17, 17);
        DrawListButton(pen, symbol);
        canvas.Draw(cell, 0, 17 * index);
    };
    const Rgba green = Rgb(60, 170, 60);
    // A green plus made of two overlapping bars.
    button(0, [&](Pen& pen) {
        pen.Body(Union(pen.Rect(7.5f, 7, 8, 3), pen.Rect(10, 4.5f, 3, 8)), green);
    });
    // A red horizontal bar.
    button(1, [](Pen& pen) { pen.Body(pen.Rect(7.5f, 7, 8, 3), ink::Red()); });
    // A wooden square with a diagonal line and a green plus.
    button(2, [&](Pen& pen) {
        pen.Body(pen.Rect(4.5f, 4.5f, 9, 9, 1), ink::Wood());
        pen.Flat(pen.Line({{5.5f, 5.5f}, {12.5f, 12.5f}}, 0.5f), Scale(ink::Wood(), 0.6f));
        pen.Body(Union(pen.Rect(12.5f, 8.5f, 7, 2.4f), pen.Rect(14.8f, 6.2f, 2.4f, 7)), green);
    });
    return OpaqueBmp24(canvas);
}

} // namespace brixo::art

// The demo game's object library, materials and portraits, all drawn and described here.
#include "DemoObjects.h"

#include "ActionMap.h"
#include "DemoCanvas.h"
#include "DemoGroups.h"
#include "Material.h"
#include "ObjectId.h"
#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7DefCore.h"
#include "RandomSource.h"
#include "RecordIo.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace brixo {
namespace {

// The maker name given to every group this file writes, including each object's definition group.
constexpr std::string_view kMaker = "Tarnhill Works";

// Category bits: the low five tell the kind of thing, the others the lists that offer it.
enum Category : int32_t {
    // The five kind bits are 0x1 to 0x10. CoreOf tests kLiving and kThing and the list bits
    // kBuilding, kVehicle, kVegetation and kNest to decide which fields of the core to fill.
    kStatic = 0x1,
    kStructure = 0x2,
    kVehicleKind = 0x4,
    kLiving = 0x8,
    kThing = 0x10,
    // List bits start here; an object can carry several, as the goods do with kMaterial, kThing
    // and kBuyable.
    kBuilding = 0x80,
    kVehicle = 0x100,
    kMaterial = 0x200,
    kConstructable = 0x400,
    kBuyable = 0x800,
    kAnimal = 0x1000,
    kNest = 0x2000,
    kInEarth = 0x4000,
    kVegetation = 0x8000,
};

// What a frame of a creature shows; still objects have one Still frame.
enum class Pose { Still, Walk, Jump, Dig, Swim, Scale, Hangle, Build, Fly };

// How the definition's records are stored in its group.
enum class Storage { Text, BinaryCore, BinaryActions };

// Declared ahead because Painter takes an ObjectSpec and ObjectSpec holds a Painter.
struct ObjectSpec;
using Painter = void (*)(DemoCanvas& canvas, const ObjectSpec& spec, Pose pose, int frame,
                         RandomSource& random);

// One row of kObjects. DefinitionEntry turns it into a .q7d group: the row gives the frame size
// and painter for the graphics, the values copied into the core, and the two names and
// descriptions.
struct ObjectSpec {
    // Four letters. IdFromText turns it into the core's id and into the random seed of its
    // graphics, and ActionsOf, CreaturePhysical and CoreOf compare it literally, so a renamed id
    // loses those special cases.
    const char* Id;
    const char* Entry; // group name without ".q7d"
    const char* NameDE;
    const char* NameUS;
    const char* DescDE;
    const char* DescUS;
    int32_t Category;
    // Size of one frame in pixels. The optional picture is twice this in each direction, and
    // CoreOf derives the offset, vertices and rectangles from it.
    int Width;
    int Height;
    int32_t Value;
    int32_t Mass;
    // Copied unchanged into the core, like Value and Mass.
    int32_t MaxUserSelect;
    Painter Paint;
    // Main and Accent are the two colour ramps the painter draws with; what each one colours
    // depends on the painter.
    Ramp Main;
    Ramp Accent;
    // Chooses the case in the switch of PaintBuilding, PaintVehicle, PaintNest and PaintPlant.
    // PaintLump uses it as the number of flecks, and PaintBarrel draws the powder keg when it is
    // 1.
    int Variant;
    bool Picture; // a larger picture beside the frames, named by the core's Picture
    // Text unless the row says otherwise: BinaryCore changes only how the core is stored, and
    // BinaryActions changes only how the action map is stored.
    Storage Store = Storage::Text;
};

// One action of a creature's action map and the frames it shows.
struct ActionSpec {
    // Name and Procedure are copied into the action record. The table rows give the fields by
    // position, so a trailing 11, 20 after Next and InLiquid means DigFree 11 and EnergyUsage 20.
    const char* Name;
    const char* Procedure;
    // The pose handed to the painter; several actions may share one, as Throw, Chop and Build all
    // show Build.
    Pose Shows;
    // Frames of the action. They take as many consecutive slots on the sheet, and the next
    // action's frames start right after them.
    int Length;
    int Delay;
    // Name of the following action, stored as text in NextAction.
    const char* Next;
    // Empty unless given; copied to InLiquidAction as text.
    const char* InLiquid = "";
    int DigFree = 0;
    int EnergyUsage = 0;
};

// Colour passed to Outline after every frame is painted.
const uint8_t kOutline = Shade(Ramp::Earth, 0);

// ---- drawing helpers ----------------------------------------------------------------------

void Bricks(DemoCanvas& c, int x, int y, int w, int h, Ramp ramp, RandomSource& random) {
    // Fills the area, then draws a mortar line at the top of every 4-pixel course and vertical
    // joints every 6 pixels. The joints shift by 3 on odd courses, so the bricks are staggered.
    c.FillRect(x, y, w, h, Shade(ramp, 8));
    for (int row = 0; row < h; row += 4) {
        c.FillRect(x, y + row, w, 1, Shade(ramp, 4));
        // Course 0 (row 0) starts its joints at column 0, course 1 (row 4) at 3, and course 2 (row
        // 8) at 0 again.
        const int shift = (row / 4) % 2 == 0 ? 0 : 3;
        for (int column = shift; column < w; column += 6)
            c.FillRect(x + column, y + row, 1, 4, Shade(ramp, 4));
    }
    c.Grain(x, y, w, h, 1, 30, random);
}

// A vertical seam every 4 pixels across the width, one plank per seam.
void Planks(DemoCanvas& c, int x, int y, int w, int h, Ramp ramp, RandomSource& random) {
    c.FillRect(x, y, w, h, Shade(ramp, 8));
    for (int column = 0; column < w; column += 4)
        c.FillRect(x + column, y, 1, h, Shade(ramp, 5));
    c.Grain(x, y, w, h, 1, 40, random);
}

// Two triangles share the apex at the middle: the first fills the whole gable, and the second
// repaints its right half darker. For left 0 and right 35 the apex lies at x 17.
void Roof(DemoCanvas& c, int left, int right, int base, int top, Ramp ramp, RandomSource& random) {
    const int middle = (left + right) / 2;
    c.FillTriangle(left, base, right, base, middle, top, Shade(ramp, 7));
    c.FillTriangle(middle, top, right, base, middle, base, Shade(ramp, 5));
    c.Line(left, base, right, base, Shade(ramp, 3));
    c.Grain(left, top, right - left + 1, base - top + 1, 1, 25, random);
}

// A lit pane framed one pixel outside its rectangle, with a centre bar at x + w / 2.
void Window(DemoCanvas& c, int x, int y, int w, int h) {
    c.FillRect(x, y, w, h, Shade(Ramp::Fire, 12));
    c.FrameRect(x - 1, y - 1, w + 2, h + 2, Shade(Ramp::Wood, 3));
    c.FillRect(x + w / 2, y, 1, h, Shade(Ramp::Wood, 3));
}

// A flat ellipse at the top edge rounds the door and reaches 2 pixels above y; the knob is a
// single pixel near the right edge at half height.
void Door(DemoCanvas& c, int x, int y, int w, int h) {
    c.FillRect(x, y, w, h, Shade(Ramp::Wood, 4));
    c.FillEllipse(x + w / 2, y, w / 2, 2, Shade(Ramp::Wood, 4));
    c.Set(x + w - 2, y + h / 2, Shade(Ramp::Gold, 12));
}

// Rim, hub and one spoke. The spoke lies horizontal on even frames and vertical on odd ones, so
// two frames make the wheel turn.
void Wheel(DemoCanvas& c, int cx, int cy, int radius, int frame) {
    c.FillEllipse(cx, cy, radius, radius, Shade(Ramp::Stone, 3));
    c.FillEllipse(cx, cy, radius - 1, radius - 1, Shade(Ramp::Wood, 6));
    const int dx = frame % 2 == 0 ? radius - 1 : 0;
    const int dy = frame % 2 == 0 ? 0 : radius - 1;
    c.Line(cx - dx, cy - dy, cx + dx, cy + dy, Shade(Ramp::Wood, 3));
    c.Set(cx, cy, Shade(Ramp::Stone, 10));
}

// ---- buildings ----------------------------------------------------------------------------

void PaintBuilding(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    // Pose and frame are ignored: buildings have no actions, so GraphicsOf paints them once with
    // the Still pose.
    const int w = c.Width();
    const int h = c.Height();
    // The walls begin two fifths of the way down the frame and the roof fills the space above: a
    // 32-pixel hut has its walls from row 12.
    const int wallTop = h * 2 / 5;
    switch (s.Variant) {
    case 0: // hut: timber walls, one window
        Planks(c, 3, wallTop, w - 6, h - wallTop, s.Main, random);
        Roof(c, 0, w - 1, wallTop, 2, s.Accent, random);
        Door(c, w / 2 - 4, h - 12, 8, 12);
        Window(c, 6, wallTop + 5, 5, 5);
        break;
    case 1: // workshop: bricks, chimney
        // The chimney is drawn before the roof so that the roof covers its lower part.
        c.FillRect(w - 12, 2, 5, wallTop, Shade(Ramp::Clay, 5));
        Bricks(c, 2, wallTop, w - 4, h - wallTop, s.Main, random);
        Roof(c, 0, w - 1, wallTop, 6, s.Accent, random);
        Door(c, 6, h - 14, 10, 14);
        Window(c, w - 16, wallTop + 6, 8, 6);
        c.FillEllipse(w - 10, 0, 3, 2, Shade(Ramp::Stone, 11));
        break;
    case 2: // foundry: stone hall, tall chimney with a glow
        // The chimney runs the full frame height on the right, and the hall and roof stop short of
        // it (at w - 10 and w - 8) so that it stays visible.
        c.FillRect(w - 10, 0, 6, h, Shade(Ramp::Stone, 5));
        c.Grain(w - 10, 0, 6, h, 1, 30, random);
        Bricks(c, 2, wallTop, w - 10, h - wallTop, s.Main, random);
        // For the 40-pixel foundry the wall top is 16, so the roof peak sits at row 6.
        Roof(c, 0, w - 8, wallTop, wallTop - 10, s.Accent, random);
        c.FillEllipse(14, h - 8, 7, 6, Shade(Ramp::Fire, 9));
        c.FillEllipse(14, h - 8, 4, 3, Shade(Ramp::Fire, 14));
        break;
    case 3: // sawmill: planks with a round blade
        Planks(c, 2, wallTop, w - 4, h - wallTop, s.Main, random);
        Roof(c, 0, w - 1, wallTop, 4, s.Accent, random);
        c.FillEllipse(w - 12, h - 10, 7, 7, Shade(Ramp::Slate, 11));
        c.FillEllipse(w - 12, h - 10, 2, 2, Shade(Ramp::Slate, 4));
        // Three teeth above the blade and three to its left, at offsets -7, 0 and 7.
        for (int tooth = -7; tooth <= 7; tooth += 7) {
            c.Set(w - 12 + tooth, h - 18, Shade(Ramp::Slate, 13));
            c.Set(w - 20, h - 10 + tooth, Shade(Ramp::Slate, 13));
        }
        Door(c, 5, h - 12, 8, 12);
        break;
    case 4: // storehouse: wide, with a big gate
        Planks(c, 1, wallTop, w - 2, h - wallTop, s.Main, random);
        Roof(c, 0, w - 1, wallTop, 8, s.Accent, random);
        c.FillRect(w / 2 - 8, h - 16, 16, 16, Shade(Ramp::Wood, 3));
        c.Line(w / 2 - 8, h - 16, w / 2 + 7, h - 1, Shade(Ramp::Wood, 8));
        c.Line(w / 2 + 7, h - 16, w / 2 - 8, h - 1, Shade(Ramp::Wood, 8));
        break;
    case 5: // tower: tall, battlements
        Bricks(c, 3, 6, w - 6, h - 6, s.Main, random);
        // Battlements 3 pixels wide, one every 5 pixels along the top edge.
        for (int x = 1; x < w - 1; x += 5)
            c.FillRect(x, 1, 3, 6, Shade(s.Main, 9));
        Window(c, w / 2 - 2, 14, 4, 6);
        Window(c, w / 2 - 2, 30, 4, 6);
        Door(c, w / 2 - 4, h - 11, 8, 11);
        c.Line(w / 2, 0, w / 2, -8, Shade(Ramp::Wood, 3));
        break;
    case 6: { // windmill: stone body, four blades
        // The body is one triangle from row 12 to the bottom; the blade hub is fixed at row 14,
        // near its apex.
        const int cx = w / 2;
        c.FillTriangle(cx - 10, h - 1, cx + 10, h - 1, cx, 12, Shade(s.Main, 8));
        c.Grain(cx - 10, 12, 21, h - 12, 1, 30, random);
        Door(c, cx - 3, h - 9, 6, 9);
        // Four blades as pairs of opposite vectors. Each gets a thick wooden spar and a thin sail
        // over its outer two thirds.
        for (const auto& [dx, dy] : {std::pair{14, -10}, {-14, 10}, {10, 14}, {-10, -14}}) {
            c.Line(cx, 14, cx + dx, 14 + dy, Shade(Ramp::Wood, 4), 2);
            c.Line(cx + dx / 3, 14 + dy / 3, cx + dx, 14 + dy, Shade(s.Accent, 13), 1);
        }
        c.FillEllipse(cx, 14, 2, 2, Shade(Ramp::Wood, 3));
        break;
    }
    // Variant 7 and any other value.
    default: // well: stone ring, little roof, bucket
        c.FillRect(4, h - 10, w - 8, 10, Shade(s.Main, 7));
        c.Grain(4, h - 10, w - 8, 10, 2, 40, random);
        c.FillRect(6, 8, 2, h - 18, Shade(Ramp::Wood, 5));
        c.FillRect(w - 8, 8, 2, h - 18, Shade(Ramp::Wood, 5));
        Roof(c, 1, w - 2, 9, 1, s.Accent, random);
        c.Line(w / 2, 10, w / 2, h - 16, Shade(Ramp::Stone, 3));
        c.FillRect(w / 2 - 2, h - 16, 5, 4, Shade(Ramp::Wood, 7));
        break;
    }
}

// ---- vehicles -----------------------------------------------------------------------------

void PaintVehicle(DemoCanvas& c, const ObjectSpec& s, Pose, int frame, RandomSource& random) {
    // Only the wheels and the airship's propeller use the frame; every vehicle is drawn the same
    // in all poses.
    const int w = c.Width();
    const int h = c.Height();
    switch (s.Variant) {
    case 0: // mine cart
        // Together the two triangles fill a trapezoid that is wide at the top and 3 pixels
        // narrower on each side at the bottom, forming the tub of the cart.
        c.FillTriangle(1, 2, w - 2, 2, w - 5, h - 5, Shade(s.Main, 7));
        c.FillTriangle(1, 2, 4, h - 5, w - 5, h - 5, Shade(s.Main, 7));
        c.FillRect(1, 2, w - 2, 2, Shade(s.Main, 11));
        c.Grain(1, 2, w - 2, h - 6, 1, 30, random);
        Wheel(c, 6, h - 4, 3, frame);
        Wheel(c, w - 7, h - 4, 3, frame);
        break;
    case 1: // rowing boat
        // A triangle for the keel and a rectangle above it form the hull; the top two rows are the
        // lighter gunwale, and the line is an oar.
        c.FillTriangle(0, h / 2, w - 1, h / 2, w / 2, h - 1, Shade(s.Main, 6));
        c.FillRect(4, h / 2, w - 8, h / 2 - 2, Shade(s.Main, 6));
        c.FillRect(0, h / 2, w, 2, Shade(s.Main, 10));
        c.Grain(0, h / 2, w, h / 2, 1, 30, random);
        c.Line(w / 2, h / 2 - 1, w - 4, 2, Shade(Ramp::Wood, 4));
        break;
    case 2: // balloon
        // Envelope in the top two thirds, a highlight up and to the left, and three stripes; the
        // basket hangs from two ropes at the bottom.
        c.FillEllipse(w / 2, h / 3, w / 2 - 1, h / 3, Shade(s.Main, 8));
        c.FillEllipse(w / 2 - 3, h / 3 - 3, w / 4, h / 6, Shade(s.Main, 11));
        for (int stripe = -1; stripe <= 1; ++stripe)
            c.Line(w / 2 + stripe * w / 5, 2, w / 2 + stripe * w / 5, h * 2 / 3 - 2,
                   Shade(s.Accent, 9));
        c.Line(w / 2 - 6, h * 2 / 3, w / 2 - 3, h - 6, Shade(Ramp::Wood, 3));
        c.Line(w / 2 + 6, h * 2 / 3, w / 2 + 3, h - 6, Shade(Ramp::Wood, 3));
        c.FillRect(w / 2 - 4, h - 6, 9, 6, Shade(Ramp::Wood, 7));
        break;
    case 3: // cannon
        // A 5-pixel-thick barrel with a 1-pixel highlight along its upper edge, on one wheel a
        // third of the way in.
        c.Line(3, h - 8, w - 3, 3, Shade(s.Main, 4), 5);
        c.Line(3, h - 9, w - 4, 2, Shade(s.Main, 8), 1);
        Wheel(c, w / 3, h - 5, 4, frame);
        break;
    case 4: // catapult
        c.FillRect(2, h - 6, w - 4, 3, Shade(s.Main, 6));
        c.Line(w / 3, h - 6, w - 4, 3, Shade(s.Main, 5), 2);
        c.FillEllipse(w - 5, 4, 3, 2, Shade(s.Accent, 6));
        Wheel(c, 5, h - 4, 3, frame);
        Wheel(c, w - 6, h - 4, 3, frame);
        break;
    default: // airship
        c.FillEllipse(w / 2, h / 3, w / 2 - 1, h / 4, Shade(s.Main, 9));
        c.FillEllipse(w / 2, h / 3 - 2, w / 2 - 5, h / 8, Shade(s.Main, 12));
        c.FillTriangle(0, h / 3, 6, h / 6, 6, h / 2, Shade(s.Accent, 7));
        c.FillRect(w / 2 - 8, h - 8, 16, 6, Shade(Ramp::Wood, 6));
        c.Line(w / 2 - 8, h / 2, w / 2 - 6, h - 8, Shade(Ramp::Wood, 3));
        c.Line(w / 2 + 8, h / 2, w / 2 + 6, h - 8, Shade(Ramp::Wood, 3));
        // The propeller's shade alternates between 8 and 12 with the frame.
        c.FillEllipse(w - 3, h - 6, 1, 4, Shade(Ramp::Stone, 8 + frame % 2 * 4));
        break;
    }
}

// ---- things: materials, tools, finds ------------------------------------------------------

void PaintLump(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    // Five blobs at random spots, each a shade lighter than the last, then speckles, then Variant
    // accent flecks.
    const int w = c.Width();
    const int h = c.Height();
    // A cluster of round bits in the main ramp, flecks of the accent ramp.
    for (int blob = 0; blob < 5; ++blob) {
        // std::max keeps the divisor at least 1, so a frame under 2 pixels wide or high cannot
        // cause a modulo by zero.
        const int cx = w / 4 + random() % std::max(w / 2, 1);
        const int cy = h / 3 + random() % std::max(h / 2, 1);
        c.FillEllipse(cx, cy, w / 4, h / 4, Shade(s.Main, 6 + blob));
    }
    c.Speckle(0, 0, w, h, s.Main, 4, 11, random);
    // Variant is the fleck count here: 6 for gold, 4 for ore, 3 for coal and 0 for stone.
    for (int fleck = 0; fleck < s.Variant; ++fleck) {
        const int x = 1 + random() % std::max(w - 2, 1);
        const int y = 1 + random() % std::max(h - 2, 1);
        // Flecks land only where the lump has already painted, never on the transparent key colour
        // around it.
        if (c.Get(x, y) != kKeyColour)
            c.Set(x, y, Shade(s.Accent, 13));
    }
}

// The left half is light and the right half dark, split by a bright line down the middle.
void PaintCrystal(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    c.FillTriangle(w / 2, 0, 1, h / 2, w / 2, h - 1, Shade(s.Main, 11));
    c.FillTriangle(w / 2, 0, w - 2, h / 2, w / 2, h - 1, Shade(s.Main, 7));
    c.Line(w / 2, 1, w / 2, h - 2, Shade(s.Main, 14));
}

// A shaft with two knobs at each end. Its top row is brightened last, so the knobs do not cover
// the highlight.
void PaintBone(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    c.FillRect(3, h / 2 - 1, w - 6, 3, Shade(s.Main, 12));
    for (const int x : {2, w - 3})
        for (const int y : {h / 2 - 2, h / 2 + 2})
            c.FillEllipse(x, y, 2, 2, Shade(s.Main, 13));
    c.FillRect(3, h / 2 - 1, w - 6, 1, Shade(s.Main, 14));
}

void PaintLogs(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    // For the 10-pixel-high wood the three logs are centred on rows 7, 4 and 1.
    for (int log = 0; log < 3; ++log) {
        // Two logs side by side at the bottom, a shorter one on top.
        const int y = h - 3 - log * 3;
        const int x = log == 2 ? 3 : 0;
        const int length = w - 4 - (log == 2 ? 3 : 0);
        c.FillRect(x + 1, y - 2, length, 4, Shade(s.Main, 6 + log));
        // A pale end disc at the right end of each log.
        c.FillEllipse(x + length, y, 2, 2, Shade(s.Accent, 12));
    }
    c.Grain(0, 0, w, h, 1, 30, random);
}

void PaintBar(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    // Two triangles make a trapezoid ingot, 2 pixels narrower on each side at the top, with a
    // bright top edge.
    c.FillTriangle(0, h - 1, w - 1, h - 1, 2, h / 3, Shade(s.Main, 7));
    c.FillTriangle(2, h / 3, w - 3, h / 3, w - 1, h - 1, Shade(s.Main, 7));
    c.FillRect(2, h / 3, w - 4, 2, Shade(s.Main, 13));
}

void PaintBrick(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    Bricks(c, 0, 0, c.Width(), c.Height(), s.Main, random);
}

void PaintPane(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    // A pale fill, two diagonal glints and a darker frame.
    c.FillRect(0, 0, w, h, Shade(s.Main, 12));
    c.Line(1, h - 3, w - 3, 1, Shade(Ramp::Sky, 15));
    c.Line(3, h - 2, w - 2, 3, Shade(Ramp::Sky, 15));
    c.FrameRect(0, 0, w, h, Shade(s.Main, 8));
}

void PaintBarrel(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    // An ellipse for the bulge plus a rectangle inset by one pixel, then two dark hoops two pixels
    // from the top and bottom.
    c.FillEllipse(w / 2, h / 2, w / 2 - 1, h / 2, Shade(s.Main, 7));
    c.FillRect(1, 1, w - 2, h - 2, Shade(s.Main, 7));
    c.Grain(0, 0, w, h, 1, 40, random);
    c.FillRect(0, 2, w, 1, Shade(Ramp::Stone, 4));
    c.FillRect(0, h - 3, w, 1, Shade(Ramp::Stone, 4));
    if (s.Variant == 1) { // powder keg: a fuse and a mark
        c.Line(w / 2, 0, w / 2 + 2, 2, Shade(s.Accent, 12));
        c.FillEllipse(w / 2, h / 2, 2, 2, Shade(s.Accent, 8));
    }
}

void PaintLadder(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    c.FillRect(1, 0, 2, h, Shade(s.Main, 6));
    c.FillRect(w - 3, 0, 2, h, Shade(s.Main, 6));
    // Rungs every 4 pixels from row 2, between two rails 2 pixels wide.
    for (int y = 2; y < h; y += 4)
        c.FillRect(3, y, w - 6, 1, Shade(s.Main, 10));
}

void PaintLamp(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    // Hook, cap, lit glass with a bright flame in the middle, and a base.
    c.FillRect(w / 2 - 1, 0, 2, 2, Shade(s.Main, 4));
    c.FillRect(2, 2, w - 4, 2, Shade(s.Main, 6));
    c.FillRect(2, 4, w - 4, h - 6, Shade(s.Accent, 12));
    c.FillEllipse(w / 2, h / 2 + 1, 1, 2, Shade(s.Accent, 15));
    c.FillRect(1, h - 2, w - 2, 2, Shade(s.Main, 6));
}

void PaintPickaxe(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    // A thick wooden handle from bottom left to top right, crossed by the metal head from the top
    // middle to the right edge.
    c.Line(2, h - 2, w - 4, 3, Shade(Ramp::Wood, 7), 2);
    c.Line(w / 2, 1, w - 1, h / 2, Shade(s.Main, 10), 2);
}

// ---- creatures ----------------------------------------------------------------------------

// A Brixo: round head with a cap, tunic, two arms and two legs, posed.
void PaintBrixo(DemoCanvas& c, const ObjectSpec& s, Pose pose, int frame, RandomSource&) {
    // All sizes are fixed for the 16 × 20 Brixo frame; only the centre line follows the canvas
    // width.
    const int w = c.Width();
    const uint8_t skin = Shade(Ramp::Skin, 9);
    const uint8_t tunic = Shade(s.Main, 7);
    const uint8_t legs = Shade(Ramp::Wood, 4);
    // Swimming draws a horizontal body and returns early, so none of the upright parts below are
    // painted.
    if (pose == Pose::Swim) {
        c.FillEllipse(w / 2 - 1, 13, 6, 3, tunic);
        c.FillEllipse(w - 4, 11, 3, 3, skin);
        c.FillRect(w - 6, 7, 5, 2, Shade(s.Accent, 8));
        // The legs kick up and down by 2 pixels on alternate frames, and the arm moves the other
        // way.
        const int kick = frame % 2 == 0 ? -2 : 2;
        c.Line(3, 13, 0, 13 + kick, legs, 2);
        c.Line(w / 2 + 2, 14, w / 2 + 5, 17 - kick, skin);
        return;
    }
    // Odd walk frames lift the head and tunic by one pixel; the legs are not lifted.
    const int bob = pose == Pose::Walk && frame % 2 == 1 ? -1 : 0;
    const int cx = w / 2;
    c.FillEllipse(cx, 5 + bob, 3, 3, skin);
    c.FillRect(cx - 3, 1 + bob, 7, 2, Shade(s.Accent, 8)); // cap
    c.FillRect(cx + 4, 2 + bob, 2, 1, Shade(s.Accent, 6)); // peak
    c.Set(cx + 2, 5 + bob, kBlack);                        // eye
    c.FillRect(cx - 3, 9 + bob, 7, 6, tunic);
    c.FillRect(cx - 3, 14 + bob, 7, 1, Shade(Ramp::Wood, 3)); // belt
    // Legs and arms by pose.
    static constexpr int kStride[4] = {-2, 0, 2, 0};
    switch (pose) {
    case Pose::Walk: {
        // The four walk frames take strides of -2, 0, 2 and 0. The legs move opposite each other,
        // and the arm swings against the step.
        const int step = kStride[frame % 4];
        c.Line(cx - 1, 15, cx - 1 + step, 19, legs, 2);
        c.Line(cx + 1, 15, cx + 1 - step, 19, legs, 2);
        c.Line(cx, 10 + bob, cx - step, 14, skin);
        break;
    }
    case Pose::Jump:
        // Frame 1 of the jump puts one leg 1 pixel lower and one arm 1 pixel higher than frame 0.
        c.Line(cx - 1, 15, cx - 3, 17 + frame, legs, 2);
        c.Line(cx + 1, 15, cx + 3, 17, legs, 2);
        c.Line(cx - 2, 10, cx - 5, 6 - frame, skin);
        c.Line(cx + 2, 10, cx + 5, 6, skin);
        break;
    case Pose::Dig:
        c.Line(cx - 1, 15, cx - 2, 19, legs, 2);
        c.Line(cx + 1, 15, cx + 2, 19, legs, 2);
        // Each dig frame lowers the tool by 2 pixels.
        c.Line(cx + 2, 11, cx + 6, 14 + frame * 2, Shade(Ramp::Wood, 7));
        c.FillRect(cx + 5, 15 + frame * 2, 3, 2, Shade(Ramp::Stone, 10));
        break;
    case Pose::Scale:
    case Pose::Hangle:
        c.Line(cx - 1, 15, cx - 2, 19 - frame, legs, 2);
        c.Line(cx + 1, 15, cx + 2, 18 + frame, legs, 2);
        // Scale and Hangle share arms raised to the top edge, shifting by one pixel per frame.
        c.Line(cx - 2, 9, cx - 3 + frame, 1, skin);
        c.Line(cx + 2, 9, cx + 3 - frame, 1, skin);
        break;
    // Build, Still and Fly land here; Throw and Chop show Build, so they too swing the hammer.
    default: // Build and the rest: hammer raised and lowered
        c.Line(cx - 1, 15, cx - 2, 19, legs, 2);
        c.Line(cx + 1, 15, cx + 2, 19, legs, 2);
        c.Line(cx + 2, 10, cx + 6, frame % 2 == 0 ? 6 : 12, Shade(Ramp::Wood, 6));
        c.FillRect(cx + 5, frame % 2 == 0 ? 4 : 11, 3, 3, Shade(Ramp::Stone, 7));
        break;
    }
}

// The monster: a big round body, horns, a toothy mouth, stubby legs.
void PaintMonster(DemoCanvas& c, const ObjectSpec& s, Pose pose, int frame, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    // A jump lifts the body, horns, eye and mouth by 3 pixels and shortens the legs by the same
    // amount.
    const int lift = pose == Pose::Jump ? 3 : 0;
    c.FillEllipse(w / 2, h / 2 - lift, w / 2 - 2, h / 2 - 4, Shade(s.Main, 7));
    c.FillEllipse(w / 2 - 2, h / 2 - 3 - lift, w / 3, h / 4, Shade(s.Main, 9));
    c.Grain(0, 0, w, h, 1, 30, random);
    c.FillTriangle(w / 2 - 6, 6 - lift, w / 2 - 2, 6 - lift, w / 2 - 7, -1, Shade(s.Accent, 13));
    c.FillTriangle(w / 2 + 2, 6 - lift, w / 2 + 6, 6 - lift, w / 2 + 7, -1, Shade(s.Accent, 13));
    c.FillEllipse(w - 9, h / 2 - 4 - lift, 2, 2, kWhite);
    c.Set(w - 8, h / 2 - 4 - lift, kBlack);
    // The mouth is open + 1 rows high: 4 for the Build pose, which the Fight action shows, and
    // otherwise 2 and 3 on alternate frames.
    const int open = pose == Pose::Build ? 3 : 1 + frame % 2;
    c.FillRect(w - 12, h / 2 + 1 - lift, 9, open + 1, Shade(Ramp::Blood, 3));
    // Teeth on every other pixel of the mouth's top row.
    for (int x = w - 11; x < w - 3; x += 2)
        c.Set(x, h / 2 + 1 - lift, kWhite);
    // Walking legs step 2 pixels forward and back in turn; in other poses they stay still.
    const int step = pose == Pose::Walk ? (frame % 2 == 0 ? 2 : -2) : 0;
    c.FillRect(w / 3 - 2 + step, h - 6, 4, 6 - lift, Shade(s.Main, 4));
    c.FillRect(w * 2 / 3 - 2 - step, h - 6, 4, 6 - lift, Shade(s.Main, 4));
}

void PaintBird(DemoCanvas& c, const ObjectSpec& s, Pose pose, int frame, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    c.FillEllipse(w / 2, h / 2 + 1, w / 3, h / 4, Shade(s.Main, 8));
    c.FillEllipse(w / 2 + w / 3, h / 2 - 1, 2, 2, Shade(s.Main, 9));
    c.Set(w / 2 + w / 3 + 1, h / 2 - 2, kBlack);
    c.FillTriangle(w - 3, h / 2 - 1, w - 1, h / 2, w - 3, h / 2 + 1, Shade(Ramp::Gold, 11));
    c.FillEllipse(w / 2 + 1, h / 2 + 2, w / 5, h / 8, Shade(s.Accent, 12)); // breast
    // Wings point up only on even Fly frames; walking keeps them down.
    const bool wingsUp = pose == Pose::Fly && frame % 2 == 0;
    c.FillTriangle(w / 2 - 3, h / 2, w / 2 + 3, h / 2, w / 2 - 2, wingsUp ? 0 : h - 2,
                   Shade(s.Main, 5));
    c.FillTriangle(0, h / 2, 3, h / 2 - 1, 3, h / 2 + 2, Shade(s.Main, 5)); // tail
    // Feet appear only when not flying; on odd frames they spread by one pixel.
    if (pose != Pose::Fly) {
        c.Line(w / 2 - 1, h * 3 / 4, w / 2 - 1 - frame % 2, h - 1, Shade(Ramp::Gold, 8));
        c.Line(w / 2 + 1, h * 3 / 4, w / 2 + 1 + frame % 2, h - 1, Shade(Ramp::Gold, 8));
    }
}

void PaintBat(DemoCanvas& c, const ObjectSpec& s, Pose pose, int frame, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    c.FillEllipse(w / 2, h / 2, 2, 3, Shade(s.Main, 6));
    c.Set(w / 2 - 1, h / 2 - 3, Shade(s.Main, 6));
    c.Set(w / 2 + 1, h / 2 - 3, Shade(s.Main, 6));
    // Hanging draws folded wings over the body and returns before the spread wings are drawn.
    if (pose == Pose::Hangle) { // folded, hanging
        c.FillEllipse(w / 2, h / 2 + 1, 3, 4, Shade(s.Main, 4));
        return;
    }
    // The wing tips are at the top edge on even frames and near the bottom on odd ones.
    const int tip = frame % 2 == 0 ? 0 : h - 2;
    c.FillTriangle(w / 2 - 2, h / 2, 0, tip, 2, h / 2 + 2, Shade(s.Main, 4));
    c.FillTriangle(w / 2 + 2, h / 2, w - 1, tip, w - 3, h / 2 + 2, Shade(s.Main, 4));
    c.Set(w / 2 + 1, h / 2 - 1, Shade(s.Accent, 13));
}

void PaintFish(DemoCanvas& c, const ObjectSpec& s, Pose, int frame, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    // The tail's corners move one pixel up or down with the frame.
    const int wag = frame % 2 == 0 ? -1 : 1;
    c.FillTriangle(w / 2 - 2, 2, w / 2 + 3, 2, w / 2 - 3, 0, Shade(s.Main, 5)); // dorsal fin
    c.FillEllipse(w / 2 + 1, h / 2, w / 2 - 3, h / 2 - 2, Shade(s.Main, 8));
    c.FillRect(w / 2 - 2, h / 2 + 1, w / 2, 1, Shade(s.Accent, 12)); // pale belly
    c.Grain(4, 0, w - 4, h / 2, 1, 25, random);
    c.FillTriangle(0, 1 + wag, 4, h / 2, 0, h - 2 + wag, Shade(s.Main, 5)); // tail
    c.Set(w - 4, h / 2 - 1, kBlack);
}

void PaintMole(DemoCanvas& c, const ObjectSpec& s, Pose pose, int frame, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    c.FillEllipse(w / 2 - 1, h / 2, w / 2 - 2, h / 2 - 1, Shade(s.Main, 3));
    c.Speckle(0, 0, w, h, s.Main, 2, 5, random);
    c.Set(w - 2, h / 2, Shade(Ramp::Skin, 11)); // snout
    c.Set(w - 5, h / 2 - 1, kBlack);            // eye
    // Digging swings the paws by -2 and 1; other poses shift them by 0 or 1 with the frame, with
    // the front and back paws moving in opposite directions.
    const int paw = pose == Pose::Dig ? (frame % 2 == 0 ? -2 : 1) : frame % 2;
    c.FillRect(w - 6 + paw, h - 1, 2, 1, Shade(Ramp::Skin, 10));
    c.FillRect(3 - paw, h - 1, 2, 1, Shade(Ramp::Skin, 10));
}

void PaintSnail(DemoCanvas& c, const ObjectSpec& s, Pose pose, int frame, RandomSource&) {
    const int w = c.Width();
    const int h = c.Height();
    // Every pose but Still shows the body and feelers; the snail's Hide action shows Still and so
    // draws only the shell.
    if (pose != Pose::Still) { // out of its shell: body and feelers
        const int stretch = frame % 2;
        c.FillRect(1, h - 3, w - 2 + stretch - 1, 3, Shade(s.Accent, 9));
        c.Line(w - 3, h - 3, w - 2 + stretch, h - 8, Shade(s.Accent, 8));
        c.Line(w - 4, h - 3, w - 5, h - 8, Shade(s.Accent, 8));
    }
    // Both radii come from h, so the shell is round, with a lighter whorl and a dark centre pixel.
    c.FillEllipse(w / 2 - 1, h / 2, h / 2 - 1, h / 2 - 1, Shade(s.Main, 7));
    c.FillEllipse(w / 2 - 1, h / 2, h / 4, h / 4, Shade(s.Main, 11));
    c.Set(w / 2 - 1, h / 2, Shade(s.Main, 4));
}

// ---- nests --------------------------------------------------------------------------------

void PaintNest(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    // Variant 0 is the bird nest, 1 the spawn, 2 the egg, and anything else the mole hill,
    // matching the four nest rows.
    switch (s.Variant) {
    case 0: // twig bowl with eggs
        // The eggs are drawn before the bowl, so the bowl covers their lower halves.
        c.FillEllipse(w / 2 - 3, h / 2, 3, 3, Shade(s.Accent, 14));
        c.FillEllipse(w / 2 + 3, h / 2, 3, 3, Shade(s.Accent, 13));
        c.FillEllipse(w / 2, h - 4, w / 2 - 1, 4, Shade(s.Main, 6));
        for (int twig = 0; twig < 8; ++twig) {
            // Twigs start anywhere across the width and run 4 pixels to the right, slanting over
            // the bowl's rim.
            const int x = random() % w;
            c.Line(x, h - 6 + random() % 3, x + 4, h - 3 - random() % 3, Shade(s.Main, 9));
        }
        break;
    case 1: // fish spawn: a cloud of little beads
        for (int bead = 0; bead < 18; ++bead) {
            // Guarded like the lumps against widths or heights under 5.
            const int x = 2 + random() % std::max(w - 4, 1);
            const int y = 2 + random() % std::max(h - 4, 1);
            c.FillEllipse(x, y, 1, 1, Shade(s.Main, 12));
            c.Set(x, y, Shade(s.Accent, 6));
        }
        break;
    case 2: // monster egg
        c.FillEllipse(w / 2, h / 2 + 1, w / 2 - 2, h / 2 - 2, Shade(s.Main, 10));
        c.Speckle(0, 0, w, h, s.Main, 8, 12, random);
        for (int spot = 0; spot < 5; ++spot)
            c.FillEllipse(4 + random() % std::max(w - 8, 1), 4 + random() % std::max(h - 8, 1), 1,
                          1, Shade(s.Accent, 5));
        break;
    default: // mole hill
        c.FillEllipse(w / 2, h - 1, w / 2 - 1, h - 2, Shade(s.Main, 6));
        c.Speckle(0, 0, w, h, s.Main, 4, 8, random);
        c.FillEllipse(w / 2, h - 3, 2, 2, Shade(s.Main, 1));
        break;
    }
}

// ---- vegetation ---------------------------------------------------------------------------

void PaintPlant(DemoCanvas& c, const ObjectSpec& s, Pose, int, RandomSource& random) {
    const int w = c.Width();
    const int h = c.Height();
    switch (s.Variant) {
    case 0: // broad-leafed tree
        c.FillRect(w / 2 - 2, h / 2, 5, h / 2, Shade(s.Accent, 5));
        c.Line(w / 2, h / 2 + 4, w / 2 + 7, h / 2 - 2, Shade(s.Accent, 5), 2);
        // Seven overlapping crown blobs around the upper middle, each a shade lighter than the
        // last.
        for (int crown = 0; crown < 7; ++crown)
            c.FillEllipse(w / 4 + random() % (w / 2), h / 5 + random() % (h / 4), w / 4, h / 6,
                          Shade(s.Main, 5 + crown));
        c.Speckle(0, 0, w, h * 3 / 5, s.Main, 4, 10, random);
        // The trunk is painted again over the crown from three fifths of the way down, so it shows
        // below the foliage.
        c.FillRect(w / 2 - 2, h * 3 / 5, 5, h * 2 / 5, Shade(s.Accent, 5));
        c.Grain(w / 2 - 2, h * 3 / 5, 5, h * 2 / 5, 1, 40, random);
        break;
    case 1: // pine
        c.FillRect(w / 2 - 1, h - 8, 3, 8, Shade(s.Accent, 4));
        for (int tier = 0; tier < 4; ++tier) {
            // Tiers rise with their bases (h - 10) / 4 apart and narrow by 2 pixels a side each.
            // For the 20 × 40 pine the bases lie at rows 32, 25, 17 and 10, with half widths 9, 7,
            // 5 and 3, and each tier is 13 rows tall.
            const int base = h - 8 - tier * (h - 10) / 4;
            const int half = w / 2 - 1 - tier * 2;
            c.FillTriangle(w / 2 - half, base, w / 2 + half, base, w / 2, base - h / 3,
                           Shade(s.Main, 4 + tier));
        }
        c.Grain(0, 0, w, h - 8, 1, 30, random);
        break;
    case 2: // bush
        for (int blob = 0; blob < 6; ++blob)
            c.FillEllipse(w / 4 + random() % (w / 2), h / 2 + random() % (h / 4), w / 4, h / 3,
                          Shade(s.Main, 5 + blob));
        for (int berry = 0; berry < 6; ++berry) {
            // Berries appear only where the bush has been painted, never on the key colour.
            const int x = random() % w;
            const int y = random() % h;
            if (c.Get(x, y) != kKeyColour)
                c.FillEllipse(x, y, 1, 1, Shade(s.Accent, 9));
        }
        break;
    case 3: // grass tuft
        for (int blade = 0; blade < 9; ++blade) {
            // Blades start at the bottom, lean up to 2 pixels either way and end somewhere in the
            // top half.
            const int x = 1 + random() % (w - 2);
            c.Line(x, h - 1, x + random() % 5 - 2, random() % (h / 2),
                   Shade(s.Main, 6 + blade % 5));
        }
        break;
    case 4: // cactus
        // A trunk with two arms, each a horizontal stub and an upright, plus a light stripe and a
        // flower on top.
        c.FillRect(w / 2 - 2, 2, 5, h - 2, Shade(s.Main, 7));
        c.FillRect(w / 2 - 6, h / 2, 4, 2, Shade(s.Main, 7));
        c.FillRect(w / 2 - 6, h / 2 - 5, 2, 6, Shade(s.Main, 7));
        c.FillRect(w / 2 + 3, h / 3 + 2, 4, 2, Shade(s.Main, 7));
        c.FillRect(w / 2 + 5, h / 3 - 3, 2, 6, Shade(s.Main, 7));
        c.FillRect(w / 2 - 1, 2, 1, h - 2, Shade(s.Main, 10));
        c.FillEllipse(w / 2, 2, 2, 1, Shade(s.Accent, 11));
        break;
    case 5: // mushroom
        c.FillRect(w / 2 - 1, h / 2, 3, h / 2, Shade(Ramp::Sand, 13));
        c.FillEllipse(w / 2, h / 2, w / 2 - 1, h / 3, Shade(s.Main, 8));
        // Erasing to the key colour cuts the cap ellipse off below its middle. This also erases
        // the stem, so the stem is drawn again.
        c.FillRect(0, h / 2 + 1, w, h / 3, kKeyColour);
        c.FillRect(w / 2 - 1, h / 2, 3, h / 2, Shade(Ramp::Sand, 13));
        for (const auto& [x, y] :
             {std::pair{w / 2 - 3, h / 3}, {w / 2 + 2, h / 4}, {w / 2, h / 2 - 2}})
            c.Set(x, y, kWhite);
        break;
    case 6: // reeds
        for (int stalk = 0; stalk < 5; ++stalk) {
            // Five evenly spaced stalks with random heights reaching up to a third of the frame,
            // each topped by a 2 × 4 seed head.
            const int x = 2 + stalk * (w - 4) / 5;
            const int top = 2 + random() % (h / 3);
            c.Line(x, h - 1, x + 1, top, Shade(s.Main, 6 + stalk % 3));
            c.FillRect(x, top, 2, 4, Shade(s.Accent, 5));
        }
        break;
    default: // sunflower
        // Stem, one leaf and a flower head whose radii come from the width, with a dark centre.
        c.Line(w / 2, h - 1, w / 2, h / 3, Shade(s.Main, 6), 2);
        c.FillEllipse(w / 2 - 3, h * 2 / 3, 3, 1, Shade(s.Main, 8));
        c.FillEllipse(w / 2, h / 4, w / 3, w / 3, Shade(s.Accent, 12));
        c.FillEllipse(w / 2, h / 4, w / 6, w / 6, Shade(Ramp::Wood, 3));
        break;
    }
}

// ---- the library --------------------------------------------------------------------------

constexpr int32_t kBuildingCategory = kBuilding | kStructure | kConstructable;
// Combined category values for the rows of kObjects. A row can add more bits, as the vehicles add
// kConstructable and kBuyable one by one.
constexpr int32_t kVehicleCategory = kVehicle | kVehicleKind;
constexpr int32_t kGoods = kMaterial | kThing | kBuyable;
constexpr int32_t kFind = kInEarth | kThing;
constexpr int32_t kTool = kConstructable | kThing | kBuyable;
// Animals. The Brixo row uses kLiving | kBuyable instead, so only the kLiving branches treat it as
// a creature.
constexpr int32_t kCreature = kAnimal | kLiving;
constexpr int32_t kNestCategory = kNest | kStatic;
constexpr int32_t kPlant = kVegetation | kStatic;

// clang-format off
const ObjectSpec kObjects[] = {
    // The crew creature.
    {"BRXO", "Brixo", "Brixo", "Brixo",
     "Ein fleißiger kleiner Baumeister. Gräbt, baut, klettert und schwimmt.",
     "A busy little builder. Digs, builds, climbs and swims.",
     kLiving | kBuyable, 16, 20, 30, 50, 10, PaintBrixo, Ramp::Leaf, Ramp::Blood, 0, true},
    // Animals.
    {"MONS", "Monster", "Monster", "Monster",
     "Ein gefräßiges Ungetüm aus der Tiefe. Vorsicht vor seinen Hörnern!",
     "A greedy beast from the deep. Mind its horns!",
     kCreature, 28, 24, 0, 300, 5, PaintMonster, Ramp::Violet, Ramp::Sand, 0, true},
    {"FINK", "Finch", "Fink", "Finch",
     "Ein kleiner Singvogel, der in Baumkronen nistet.",
     "A small songbird that nests in treetops.",
     kCreature, 12, 10, 0, 3, 20, PaintBird, Ramp::Wood, Ramp::Fire, 0, false},
    {"KARP", "Carp", "Karpfen", "Carp",
     "Ein behäbiger Fisch der Seen und Teiche. Schmackhaft.",
     "A leisurely fish of lakes and ponds. Tasty.",
     kCreature, 16, 9, 0, 10, 20, PaintFish, Ramp::Gold, Ramp::Sand, 0, false,
     Storage::BinaryActions},
    {"MOLE", "Mole", "Maulwurf", "Mole",
     "Wühlt sich durch lockere Erde und wirft Hügel auf.",
     "Burrows through loose earth and throws up hills.",
     kCreature, 12, 8, 0, 8, 10, PaintMole, Ramp::Stone, Ramp::Skin, 0, false},
    {"SNAL", "Snail", "Schnecke", "Snail",
     "Trägt ihr Haus stets bei sich und hat keine Eile.",
     "Carries its house everywhere and is in no hurry.",
     kCreature, 12, 8, 0, 2, 30, PaintSnail, Ramp::Clay, Ramp::Sand, 0, false},
    {"BATS", "Bat", "Fledermaus", "Bat",
     "Schläft kopfüber in Höhlen und jagt in der Dämmerung.",
     "Sleeps upside down in caves and hunts at dusk.",
     kCreature, 12, 10, 0, 2, 15, PaintBat, Ramp::Slate, Ramp::Blood, 0, false},
    // Nests.
    {"NEST", "BirdNest", "Vogelnest", "Bird nest",
     "Aus diesem Nest schlüpfen junge Finken.",
     "Young finches hatch from this nest.",
     kNestCategory, 14, 10, 0, 5, 10, PaintNest, Ramp::Wood, Ramp::Sky, 0, false},
    {"ROGN", "FishSpawn", "Fischlaich", "Fish spawn",
     "Im Wasser abgelegter Laich, aus dem Karpfen werden.",
     "Spawn laid in the water that grows into carp.",
     kNestCategory, 12, 10, 0, 1, 10, PaintNest, Ramp::Sand, Ramp::Moss, 1, false},
    {"MEGG", "MonsterEgg", "Monsterei", "Monster egg",
     "Ein großes, geflecktes Ei. Besser nicht warten, bis es schlüpft.",
     "A big spotted egg. Better not wait for it to hatch.",
     kNestCategory, 14, 16, 0, 20, 5, PaintNest, Ramp::Sand, Ramp::Violet, 2, false},
    {"MOLH", "MoleHill", "Maulwurfshügel", "Mole hill",
     "Hier wohnt ein Maulwurf.",
     "A mole lives here.",
     kNestCategory, 16, 8, 0, 10, 10, PaintNest, Ramp::Earth, Ramp::Earth, 3, false},
    // Vegetation.
    {"OAKT", "Oak", "Eiche", "Oak",
     "Ein mächtiger Laubbaum. Gefällt liefert er Holz.",
     "A mighty broad-leafed tree. Felled, it gives wood.",
     kPlant, 30, 44, 0, 1500, 30, PaintPlant, Ramp::Leaf, Ramp::Wood, 0, true},
    {"PINE", "Pine", "Kiefer", "Pine",
     "Ein schlanker Nadelbaum, der auch in kargem Boden wächst.",
     "A slender conifer that grows even in poor soil.",
     kPlant, 20, 40, 0, 900, 30, PaintPlant, Ramp::Moss, Ramp::Wood, 1, false,
     Storage::BinaryCore},
    {"BUSH", "Bush", "Beerenstrauch", "Berry bush",
     "Ein dichter Strauch mit roten Beeren.",
     "A dense shrub with red berries.",
     kPlant, 16, 12, 0, 40, 30, PaintPlant, Ramp::Leaf, Ramp::Blood, 2, false},
    {"GRAS", "Grass", "Grasbüschel", "Tuft of grass",
     "Wiegt sich im Wind.",
     "Sways in the wind.",
     kPlant, 10, 8, 0, 1, 30, PaintPlant, Ramp::Leaf, Ramp::Leaf, 3, false},
    {"CACT", "Cactus", "Kaktus", "Cactus",
     "Gedeiht in Sand und Hitze. Nicht anfassen!",
     "Thrives in sand and heat. Do not touch!",
     kPlant, 16, 20, 0, 60, 20, PaintPlant, Ramp::Moss, Ramp::Blood, 4, false},
    {"MUSH", "Mushroom", "Pilz", "Mushroom",
     "Wächst im Schatten feuchter Höhlen.",
     "Grows in the shade of damp caves.",
     kPlant, 10, 10, 0, 1, 30, PaintPlant, Ramp::Blood, Ramp::Sand, 5, false},
    {"REED", "Reeds", "Schilf", "Reeds",
     "Säumt die Ufer von Seen.",
     "Lines the shores of lakes.",
     kPlant, 12, 18, 0, 5, 30, PaintPlant, Ramp::Moss, Ramp::Wood, 6, false},
    {"SUNF", "Sunflower", "Sonnenblume", "Sunflower",
     "Dreht ihren Kopf nach der Sonne.",
     "Turns its head towards the sun.",
     kPlant, 12, 22, 0, 5, 20, PaintPlant, Ramp::Leaf, Ramp::Gold, 7, false},
    // Finds in the earth and materials.
    {"GOLD", "Gold", "Goldklumpen", "Gold nugget",
     "Glänzendes Gold aus der Tiefe. Jeder Klumpen füllt die Kasse.",
     "Shiny gold from the deep. Every nugget fills the purse.",
     kGoods | kFind, 10, 9, 50, 12, 50, PaintLump, Ramp::Gold, Ramp::Sand, 6, true},
    {"ORES", "Ore", "Erz", "Ore",
     "Eisenhaltiges Gestein. In der Gießerei wird Metall daraus.",
     "Rock rich in iron. The foundry turns it into metal.",
     kGoods | kFind, 10, 9, 12, 14, 50, PaintLump, Ramp::Clay, Ramp::Slate, 4, false},
    {"COAL", "Coal", "Kohle", "Coal",
     "Brennt lange und heiß.",
     "Burns long and hot.",
     kGoods | kFind, 10, 8, 8, 8, 50, PaintLump, Ramp::Stone, Ramp::Slate, 3, false},
    {"STNE", "Stone", "Stein", "Stone",
     "Ein handlicher Brocken Fels. Baustoff und Wurfgeschoss.",
     "A handy lump of rock. Building material and missile.",
     kGoods | kFind, 9, 8, 4, 10, 50, PaintLump, Ramp::Stone, Ramp::Stone, 0, false,
     Storage::BinaryCore},
    {"LOAM", "Loam", "Lehm", "Loam",
     "Formbarer Lehm für Ziegel und Brücken.",
     "Malleable loam for bricks and bridges.",
     kGoods | kFind, 10, 7, 5, 9, 50, PaintLump, Ramp::Clay, Ramp::Sand, 2, false},
    {"FIRS", "Firestone", "Feuerstein", "Firestone",
     "Explodiert beim Aufprall. Vorsichtig werfen!",
     "Explodes on impact. Throw with care!",
     kFind | kBuyable, 8, 8, 15, 6, 20, PaintLump, Ramp::Fire, Ramp::Gold, 5, false},
    {"CRYS", "Crystal", "Kristall", "Crystal",
     "Ein seltener, leuchtender Kristall.",
     "A rare glowing crystal.",
     kFind, 8, 12, 40, 4, 10, PaintCrystal, Ramp::Sky, Ramp::Sky, 0, true},
    {"BONE", "Fossil", "Versteinerter Knochen", "Fossil bone",
     "Überbleibsel eines uralten Tieres.",
     "Remains of an ancient beast.",
     kFind, 14, 8, 20, 5, 10, PaintBone, Ramp::Sand, Ramp::Sand, 0, false},
    {"LOGS", "Wood", "Holz", "Wood",
     "Gesägte Stämme, der wichtigste Baustoff.",
     "Sawn logs, the most important building material.",
     kGoods, 16, 10, 6, 20, 50, PaintLogs, Ramp::Wood, Ramp::Sand, 0, false,
     Storage::BinaryCore},
    {"META", "Metal", "Metall", "Metal",
     "Ein Barren aus der Gießerei.",
     "An ingot from the foundry.",
     kGoods, 12, 6, 10, 16, 50, PaintBar, Ramp::Slate, Ramp::Slate, 0, false},
    {"BRCK", "Brick", "Ziegel", "Brick",
     "Gebrannter Lehm. Fest und feuerfest.",
     "Fired loam. Solid and fireproof.",
     kGoods, 10, 6, 5, 12, 50, PaintBrick, Ramp::Clay, Ramp::Clay, 0, false},
    {"GLAS", "Glass", "Glas", "Glass",
     "Aus Sand geschmolzen, klar wie Wasser.",
     "Melted from sand, clear as water.",
     kGoods, 10, 10, 9, 5, 50, PaintPane, Ramp::Sky, Ramp::Sky, 0, false},
    // Things to make and buy.
    {"BARL", "Barrel", "Fass", "Barrel",
     "Transportiert Wasser, Öl und Säure.",
     "Carries water, oil and acid.",
     kTool, 10, 12, 6, 15, 20, PaintBarrel, Ramp::Wood, Ramp::Fire, 0, false},
    {"KEGP", "PowderKeg", "Pulverfass", "Powder keg",
     "Ein Fass voll Schießpulver. Sprengt Fels und Mauern.",
     "A barrel full of powder. Blasts rock and walls.",
     kTool, 10, 12, 25, 20, 10, PaintBarrel, Ramp::Clay, Ramp::Fire, 1, false},
    {"LADR", "Ladder", "Leiter", "Ladder",
     "Führt nach oben, wo Klettern zu mühsam ist.",
     "Leads up where climbing is too much effort.",
     kTool, 8, 20, 8, 10, 20, PaintLadder, Ramp::Wood, Ramp::Wood, 0, false},
    {"LAMP", "Lantern", "Laterne", "Lantern",
     "Erhellt dunkle Stollen.",
     "Lights up dark tunnels.",
     kTool, 8, 12, 12, 3, 20, PaintLamp, Ramp::Stone, Ramp::Fire, 0, true},
    {"PICK", "Pickaxe", "Spitzhacke", "Pickaxe",
     "Damit geht Graben im Fels schneller.",
     "Makes digging through rock quicker.",
     kTool, 12, 12, 10, 6, 20, PaintPickaxe, Ramp::Slate, Ramp::Wood, 0, false},
    // Buildings.
    {"HUTS", "Hut", "Hütte", "Hut",
     "Ein einfaches Heim für die Mannschaft. Hier wird geheilt und gelagert.",
     "A simple home for the crew. Heals and stores.",
     kBuildingCategory, 36, 32, 60, 1200, 5, PaintBuilding, Ramp::Wood, Ramp::Clay, 0, true},
    {"WKSP", "Workshop", "Werkstatt", "Workshop",
     "Hier entstehen Werkzeuge, Fässer und Fahrzeuge.",
     "Makes tools, barrels and vehicles.",
     kBuildingCategory, 44, 36, 110, 2000, 3, PaintBuilding, Ramp::Clay, Ramp::Slate, 1, true},
    {"FNDY", "Foundry", "Gießerei", "Foundry",
     "Schmilzt Erz mit Kohle zu Metall.",
     "Melts ore with coal into metal.",
     kBuildingCategory, 44, 40, 140, 2500, 3, PaintBuilding, Ramp::Stone, Ramp::Clay, 2, false},
    {"SAWM", "Sawmill", "Sägewerk", "Sawmill",
     "Sägt Bäume zu Holz.",
     "Saws trees into wood.",
     kBuildingCategory, 42, 32, 90, 1600, 3, PaintBuilding, Ramp::Wood, Ramp::Moss, 3, false},
    {"STOR", "Storehouse", "Lagerhaus", "Storehouse",
     "Ein großes Lager für Baustoffe.",
     "A big store for building material.",
     kBuildingCategory, 48, 34, 80, 1800, 2, PaintBuilding, Ramp::Wood, Ramp::Earth, 4, false,
     Storage::BinaryCore},
    {"TOWR", "Tower", "Wachturm", "Watchtower",
     "Ein hoher Turm mit weitem Blick über das Land.",
     "A tall tower with a wide view over the land.",
     kBuildingCategory, 20, 50, 120, 3000, 2, PaintBuilding, Ramp::Stone, Ramp::Stone, 5, true},
    {"WMIL", "Windmill", "Windmühle", "Windmill",
     "Mahlt Korn und erzeugt Energie aus Wind.",
     "Grinds grain and makes power from the wind.",
     kBuildingCategory, 34, 44, 100, 1700, 2, PaintBuilding, Ramp::Sand, Ramp::Sand, 6, false},
    {"WELL", "Well", "Brunnen", "Well",
     "Fördert Wasser aus der Tiefe.",
     "Draws water from the deep.",
     kBuildingCategory, 22, 28, 45, 900, 4, PaintBuilding, Ramp::Stone, Ramp::Clay, 7, false},
    // Vehicles.
    {"CART", "MineCart", "Lore", "Mine cart",
     "Fährt Erz und Erde aus den Stollen.",
     "Carries ore and earth out of the tunnels.",
     kVehicleCategory | kConstructable | kBuyable, 22, 14, 40, 300, 5, PaintVehicle, Ramp::Slate,
     Ramp::Wood, 0, false, Storage::BinaryCore},
    {"BOAT", "RowingBoat", "Ruderboot", "Rowing boat",
     "Trägt die Mannschaft über Seen und Meere.",
     "Carries the crew across lakes and seas.",
     kVehicleCategory | kConstructable | kBuyable, 30, 14, 50, 400, 3, PaintVehicle, Ramp::Wood,
     Ramp::Wood, 1, true},
    {"BALN", "Balloon", "Ballon", "Balloon",
     "Schwebt gemächlich mit dem Wind.",
     "Drifts leisurely with the wind.",
     kVehicleCategory | kBuyable, 24, 34, 75, 200, 2, PaintVehicle, Ramp::Blood, Ramp::Gold, 2,
     false},
    {"CANN", "Cannon", "Kanone", "Cannon",
     "Verschießt Steine und Pulverfässer.",
     "Fires stones and powder kegs.",
     kVehicleCategory | kConstructable, 24, 16, 90, 600, 2, PaintVehicle, Ramp::Stone,
     Ramp::Wood, 3, false},
    {"CATP", "Catapult", "Katapult", "Catapult",
     "Schleudert Steine weit über Mauern.",
     "Hurls stones far over walls.",
     kVehicleCategory | kConstructable | kBuyable, 24, 16, 60, 500, 2, PaintVehicle, Ramp::Wood,
     Ramp::Stone, 4, false},
    {"AIRS", "Airship", "Luftschiff", "Airship",
     "Ein prächtiges Luftschiff für weite Reisen.",
     "A splendid airship for long journeys.",
     kVehicleCategory | kBuyable, 40, 26, 150, 800, 1, PaintVehicle, Ramp::Sand, Ramp::Clay, 5,
     true},
};

// The Brixo's actions in sheet order: 23 frames, so with its 16 × 20 frame and its picture the
// sheet is 23 × 16 + 32 = 400 pixels wide and max(2 × 20, 40) = 40 high.
const ActionSpec kBrixoActions[] = {
    {"Walk", "WALK", Pose::Walk, 4, 15, "Walk", "Swim"},
    {"Jump", "FLIGHT", Pose::Jump, 2, 10, "Hold", "Swim"},
    {"Dig", "DIG", Pose::Dig, 2, 15, "Dig", "Swim", 11, 20},
    {"Swim", "SWIM", Pose::Swim, 2, 15, "Swim"},
    {"Scale", "SCALE", Pose::Scale, 2, 20, "Scale", "", 0, 10},
    {"Hangle", "HANGLE", Pose::Hangle, 2, 20, "Hangle", "", 0, 10},
    {"Build", "BUILD", Pose::Build, 2, 20, "Build", "", 0, 15},
    {"Throw", "THROW", Pose::Build, 1, 10, "Walk"},
    {"Push", "PUSH", Pose::Walk, 4, 20, "Push", "Swim"},
    {"Chop", "CHOP", Pose::Build, 2, 20, "Chop", "", 0, 15},
};
// Swim shows the Walk pose, so a swimming monster looks like a walking one.
const ActionSpec kMonsterActions[] = {
    {"Walk", "WALK", Pose::Walk, 2, 20, "Walk", "Swim"},
    {"Jump", "FLIGHT", Pose::Jump, 1, 10, "Hold", "Swim"},
    {"Fight", "FIGHT", Pose::Build, 2, 15, "Fight"},
    {"Swim", "SWIM", Pose::Walk, 2, 25, "Swim"},
};
// Fly comes first, so the bird's first frame on the sheet is a flying one.
const ActionSpec kBirdActions[] = {
    {"Fly", "FLIGHT", Pose::Fly, 2, 5, "Fly"},
    {"Walk", "WALK", Pose::Walk, 2, 15, "Walk"},
};
// The carp stores this map as binary records, because its row says Storage::BinaryActions.
const ActionSpec kFishActions[] = {
    {"Swim", "SWIM", Pose::Swim, 2, 15, "Swim"},
    {"Flop", "WALK", Pose::Walk, 2, 8, "Flop", "Swim"},
    {"Jump", "FLIGHT", Pose::Jump, 1, 10, "Hold", "Swim"},
};
// Dig gets DigFree 8 and no energy usage.
const ActionSpec kMoleActions[] = {
    {"Walk", "WALK", Pose::Walk, 2, 20, "Walk"},
    {"Dig", "DIG", Pose::Dig, 2, 15, "Dig", "", 8},
    {"Jump", "FLIGHT", Pose::Jump, 1, 10, "Hold"},
};
// Hide has a single frame with a delay of 100.
const ActionSpec kSnailActions[] = {
    {"Walk", "WALK", Pose::Walk, 2, 40, "Walk"},
    {"Hide", "KNEEL", Pose::Still, 1, 100, "Hold"},
};
const ActionSpec kBatActions[] = {
    {"Fly", "FLIGHT", Pose::Fly, 2, 4, "Fly"},
    {"Hang", "HANGLE", Pose::Hangle, 1, 50, "Hold"},
};
// clang-format on

std::span<const ActionSpec> ActionsOf(std::string_view id) {
    // Maps the seven creature ids to their tables. Any other id gets an empty span, and with it
    // one Still frame, one sheet row and no action map.
    if (id == "BRXO")
        return kBrixoActions;
    if (id == "MONS")
        return kMonsterActions;
    if (id == "FINK")
        return kBirdActions;
    if (id == "KARP")
        return kFishActions;
    if (id == "MOLE")
        return kMoleActions;
    if (id == "SNAL")
        return kSnailActions;
    if (id == "BATS")
        return kBatActions;
    return {};
}

// ---- graphics sheet -----------------------------------------------------------------------

// Where the frames of a definition lie in its "Graphics.bmp": actions side by side in the first
// row, the second row mirrored for the left-facing direction, the picture (twice the size)
// right of the frames.
struct SheetLayout {
    // Defaults for an object without actions: one frame in one row.
    int FrameCount = 1;
    int Rows = 1;
    int PictureX = 0;
    int SheetWidth = 0;
    int SheetHeight = 0;
};

// Creatures get one slot per frame of all their actions and two rows; other objects get one frame
// in one row. The picture adds two frame widths and may make the sheet taller: the 30 × 44 oak
// gets a 90 × 88 sheet with its picture at x 30.
SheetLayout LayoutOf(const ObjectSpec& spec, std::span<const ActionSpec> actions) {
    SheetLayout layout;
    if (!actions.empty()) {
        layout.FrameCount = 0;
        for (const ActionSpec& action : actions)
            layout.FrameCount += action.Length;
        layout.Rows = 2;
    }
    // The picture starts right after the last frame slot.
    layout.PictureX = layout.FrameCount * spec.Width;
    layout.SheetWidth = layout.PictureX + (spec.Picture ? 2 * spec.Width : 0);
    layout.SheetHeight = std::max(layout.Rows * spec.Height, spec.Picture ? 2 * spec.Height : 0);
    return layout;
}

// Each frame is painted on its own canvas, one frame in size, and outlined before it is placed on
// the sheet.
DemoCanvas PaintFrame(const ObjectSpec& spec, Pose pose, int frame, RandomSource& random) {
    DemoCanvas canvas(spec.Width, spec.Height);
    spec.Paint(canvas, spec, pose, frame, random);
    canvas.Outline(kOutline);
    return canvas;
}

// Copies the columns right to left onto the sheet and skips the key colour, so transparent pixels
// leave the sheet as it was.
void BlitMirrored(DemoCanvas& target, const DemoCanvas& source, int x, int y) {
    for (int row = 0; row < source.Height(); ++row)
        for (int column = 0; column < source.Width(); ++column) {
            const uint8_t colour = source.Get(source.Width() - 1 - column, row);
            if (colour != kKeyColour)
                target.Set(x + column, y + row, colour);
        }
}

// Every source pixel becomes a 2 × 2 block; transparent ones are skipped.
void BlitDoubled(DemoCanvas& target, const DemoCanvas& source, int x, int y) {
    for (int row = 0; row < 2 * source.Height(); ++row)
        for (int column = 0; column < 2 * source.Width(); ++column) {
            const uint8_t colour = source.Get(column / 2, row / 2);
            if (colour != kKeyColour)
                target.Set(x + column, y + row, colour);
        }
}

// The result depends only on the spec, the actions and the layout, since every random source is
// seeded from the id, so each run yields the same bytes.
std::vector<uint8_t> GraphicsOf(const ObjectSpec& spec, std::span<const ActionSpec> actions,
                                const SheetLayout& layout) {
    RandomSource random = SeededRandom(static_cast<uint32_t>(IdFromText(spec.Id)));
    DemoCanvas sheet(layout.SheetWidth, layout.SheetHeight);
    // The first frame is painted with the plain id seed. The frame loop seeds slot 0 with the same
    // value (id + 7919 × 0), so for a creature this picture matches the first frame on the sheet.
    // For still objects it is the single frame, and it is also the source of the enlarged picture.
    DemoCanvas first =
        PaintFrame(spec, actions.empty() ? Pose::Still : actions[0].Shows, 0, random);
    if (actions.empty()) {
        sheet.Blit(first, 0, 0);
    } else {
        int slot = 0;
        for (const ActionSpec& action : actions)
            for (int frame = 0; frame < action.Length; ++frame, ++slot) {
                // Every frame is drawn from a seed of its own, so frames of one action differ
                // only by their pose.
                RandomSource frameRandom =
                    SeededRandom(static_cast<uint32_t>(IdFromText(spec.Id)) + 7919u * slot);
                const DemoCanvas picture = PaintFrame(spec, action.Shows, frame, frameRandom);
                sheet.Blit(picture, slot * spec.Width, 0);
                // The second row, one frame height down, holds the same frame mirrored in the same
                // slot.
                BlitMirrored(sheet, picture, slot * spec.Width, spec.Height);
            }
    }
    // Only rows with Picture set get the doubled first frame, placed at PictureX in the top row,
    // where CoreOf's Picture rectangle points.
    if (spec.Picture)
        BlitDoubled(sheet, first, layout.PictureX, 0);
    return sheet.ToBmp();
}

// ---- definition records -------------------------------------------------------------------

void SetIds(IdList& list, std::initializer_list<std::pair<const char*, int32_t>> items) {
    // Sets a count for each listed four-letter id.
    for (const auto& [id, count] : items)
        list.SetCount(IdFromText(id), count);
}

// Writes the vertices from index 0, each with friction 50, and sets Vertices to the number given,
// replacing any earlier set.
void SetVertices(Q7DefCore& core, std::initializer_list<std::array<int32_t, 3>> vertices) {
    int index = 0;
    for (const auto& [x, y, cnat] : vertices) {
        core.VertexX[static_cast<size_t>(index)] = x;
        core.VertexY[static_cast<size_t>(index)] = y;
        core.VertexCNAT[static_cast<size_t>(index)] = cnat;
        core.VertexFriction[static_cast<size_t>(index)] = 50;
        ++index;
    }
    core.Vertices = index;
}

// Vertex sides: left 1, right 2, top 4, bottom 8, centre 16.
void BoxVertices(Q7DefCore& core) {
    // Five vertices, one at the centre and one in the middle of each edge, one pixel inside: a 16
    // × 20 frame gives (0,0), (0,-9), (0,9), (-7,0) and (7,0).
    const int32_t halfW = core.Width / 2 - 1;
    const int32_t halfH = core.Height / 2 - 1;
    SetVertices(core, {{0, 0, 16}, {0, -halfH, 4}, {0, halfH, 8}, {-halfW, 0, 1}, {halfW, 0, 2}});
}

// Abilities for the creature ids; the snail and any other id fall to the last branch. CoreOf calls
// this only for objects with kLiving.
Q7Physical CreaturePhysical(std::string_view id) {
    Q7Physical p;
    if (id == "BRXO") {
        p.Energy = 50000;
        p.Breath = 70000;
        p.Walk = 60000;
        p.Jump = 40000;
        p.Scale = 30000;
        p.Hangle = 30000;
        p.Dig = 40000;
        p.Swim = 50000;
        p.Throw = 55000;
        p.Push = 50000;
        p.Fight = 45000;
        p.Magic = 10000;
        p.CanDig = 1;
        p.CanConstruct = 1;
        p.CanChop = 1;
        p.CanScale = 1;
        p.CanHangle = 1;
    } else if (id == "MONS") {
        p.Energy = 150000;
        p.Breath = 100000;
        p.Walk = 45000;
        p.Jump = 30000;
        p.Swim = 35000;
        p.Fight = 90000;
        p.Push = 80000;
    } else if (id == "KARP") {
        p.Energy = 10000;
        p.Breath = 20000;
        p.Swim = 60000;
        p.Jump = 15000;
        p.BreatheWater = 1;
    } else if (id == "FINK" || id == "BATS") {
        p.Energy = 8000;
        p.Breath = 30000;
        p.Walk = 20000;
        p.Jump = 50000;
        p.Float = 1;
    } else if (id == "MOLE") {
        p.Energy = 12000;
        p.Breath = 60000;
        p.Walk = 25000;
        p.Dig = 70000;
        p.CanDig = 1;
    } else {
        p.Energy = 5000;
        p.Breath = 40000;
        p.Walk = 5000;
    }
    return p;
}

// Starts from defaults and sets the common fields from the spec, then each category block adds its
// own. A later step overwrites what an earlier one set, as buildings replace the box vertices.
Q7DefCore CoreOf(const ObjectSpec& spec, const SheetLayout& layout) {
    Q7DefCore core;
    // Default comes first, so every field this function leaves alone keeps its default value.
    core.Default();
    const std::string_view id = spec.Id;
    core.id = IdFromText(id);
    core.Version = {4, 1, 0};
    SetFieldText(core.Name, spec.NameUS);
    core.Category = spec.Category;
    core.Width = spec.Width;
    core.Height = spec.Height;
    // Centres the frame on the object's position: a 16 × 20 frame gives {-8, -10}.
    core.Offset = {-spec.Width / 2, -spec.Height / 2};
    core.Value = spec.Value;
    core.Mass = spec.Mass;
    core.MaxUserSelect = spec.MaxUserSelect;
    if (spec.Picture)
        core.Picture = {layout.PictureX, 0, 2 * spec.Width, 2 * spec.Height};
    BoxVertices(core);

    const int32_t kind = spec.Category;
    if (kind & kLiving) {
        core.Physical = CreaturePhysical(id);
        SetFieldText(core.TimerCall, "Activity");
        // Every living object except the monster and the Brixo counts as prey; only the carp and
        // the finch are edible.
        core.Prey = id == "MONS" || id == "BRXO" ? 0 : 1;
        core.Edible = id == "KARP" || id == "FINK" ? 1 : 0;
        core.ContactCalls = id == "MONS" ? 1 : 0;
    }
    // The Brixo is kLiving | kBuyable and belongs to none of the later blocks, so these fields
    // stay as set here.
    if (id == "BRXO") {
        core.CrewMember = 1;
        core.ColorByOwner = 1;
        core.Rebuy = 1;
        core.Collection = {-6, -8, 12, 16};
        core.CollectionLimit = 1;
        core.Entrance = {-4, -6, 8, 12};
    }
    if (kind & kBuilding) {
        core.Construction = 1;
        core.Exclusive = 1;
        core.ColorByOwner = 1;
        core.Basement = 1;
        // The entrance is 12 pixels wide and 14 high and stands on the bottom edge: for the 36 ×
        // 32 hut it is {-6, 2, 12, 14}, reaching down to y 16.
        core.Entrance = {-6, spec.Height / 2 - 14, 12, 14};
        // The collection rectangle covers the lower half of the frame.
        core.Collection = {-spec.Width / 2, 0, spec.Width, spec.Height / 2};
        // Four vertices replace the box: bottom left (side bits 1 | 8 = 9), bottom right (2 | 8 =
        // 10), bottom centre (8) and top centre (4).
        SetVertices(core, {{-spec.Width / 2 + 1, spec.Height / 2 - 1, 9},
                           {spec.Width / 2 - 1, spec.Height / 2 - 1, 10},
                           {0, spec.Height / 2 - 1, 8},
                           {0, -spec.Height / 2 + 1, 4}});
        // Hut, sawmill and storehouse need logs and a stone, the windmill and well take more
        // stone, and the rest need bricks, metal and a log.
        if (id == "HUTS" || id == "SAWM" || id == "STOR")
            SetIds(core.Components, {{"LOGS", 4}, {"STNE", 1}});
        else if (id == "WMIL" || id == "WELL")
            SetIds(core.Components, {{"LOGS", 2}, {"STNE", 3}});
        else
            SetIds(core.Components, {{"BRCK", 5}, {"META", 2}, {"LOGS", 1}});
        if (id == "TOWR")
            core.AttractLightning = 1;
        if (id == "WMIL")
            core.LineConnect = 1;
        if (id == "FNDY")
            core.FireTop = 8;
    }
    if (kind & kVehicle) {
        core.Grab = 2;
        core.Entrance = {-spec.Width / 2, -spec.Height / 2, spec.Width, spec.Height};
        core.Collection = {-spec.Width / 2, -spec.Height / 2, spec.Width, spec.Height};
        // The mine cart collects up to 25, and other vehicles up to 10.
        core.CollectionLimit = id == "CART" ? 25 : 10;
        // Only vehicles with kBuyable can be rebought; the cannon lacks it.
        core.Rebuy = (kind & kBuyable) ? 1 : 0;
        if (id == "BOAT" || id == "BALN" || id == "AIRS")
            core.Float = 1;
        if (id == "CANN" || id == "CATP")
            core.Rotate = 1;
        // Every vehicle needs two logs plus metal: two for the cart and the cannon, one for the
        // others.
        SetIds(core.Components, {{"LOGS", 2}, {"META", id == "CART" || id == "CANN" ? 2 : 1}});
    }
    // Goods, finds and tools all carry kThing.
    if (kind & kThing) {
        core.Collectible = 1;
        core.Rebuy = (kind & kBuyable) ? 1 : 0;
        if (id == "LOGS" || id == "BARL")
            core.Float = 1;
        if (id == "KEGP" || id == "FIRS")
            core.BlastIncinerate = 1;
        if (id == "LOGS" || id == "BARL" || id == "LADR")
            core.ContactIncinerate = 5;
        if (id == "GOLD")
            SetFieldText(core.ColorByMaterial, "Gold");
        // Among things, only the tools carry kConstructable: the lantern and pickaxe need one
        // metal, and the others one log.
        if (kind & kConstructable)
            SetIds(core.Components, {{id == "LAMP" || id == "PICK" ? "META" : "LOGS", 1}});
    }
    // All plants grow. Reeds get placement 2, as the fish spawn does, and every other plant gets
    // 0.
    if (kind & kVegetation) {
        core.Growth = 20;
        core.StretchGrowth = 1;
        core.Placement = id == "REED" ? 2 : 0;
        // Oak and pine can be chopped and burn to wood.
        if (id == "OAKT" || id == "PINE") {
            core.Chop = 1;
            core.BurnTo = IdFromText("LOGS");
            core.ContactIncinerate = 3;
        }
    }
    // Nests run Breed on the timer instead of Activity.
    if (kind & kNest) {
        SetFieldText(core.TimerCall, "Breed");
        core.Placement = id == "ROGN" ? 2 : 0;
    }
    return core;
}

// Builds one record per action and appends it to records. Facet x advances by each action's Length
// exactly as GraphicsOf advances its slot, so every record points at its own frames. The returned
// bytes are the records' object bytes, sizeof(Q7Action) each, in order.
std::vector<uint8_t> ActionRecords(const ObjectSpec& spec, std::span<const ActionSpec> actions,
                                   std::vector<Q7Action>& records) {
    int slot = 0;
    for (const ActionSpec& spec_ : actions) {
        Q7Action action;
        action.Default();
        SetFieldText(action.Name, spec_.Name);
        SetFieldText(action.Procedure, spec_.Procedure);
        // Two directions, matching the two rows of the sheet.
        action.Directions = 2;
        action.Length = spec_.Length;
        action.Delay = spec_.Delay;
        action.Facet = {slot * spec.Width, 0, spec.Width, spec.Height, 0, 0};
        SetFieldText(action.NextAction, spec_.Next);
        SetFieldText(action.InLiquidAction, spec_.InLiquid);
        action.DigFree = spec_.DigFree;
        action.EnergyUsage = spec_.EnergyUsage;
        // Dig actions, the Brixo's and the mole's, also call Digging when they start.
        if (std::string_view(spec_.Procedure) == "DIG")
            SetFieldText(action.StartCall, "Digging");
        records.push_back(action);
        slot += spec_.Length;
    }
    std::vector<uint8_t> bytes(records.size() * sizeof(Q7Action));
    // memcpy needs a valid pointer even for zero bytes, and the data() of an empty vector may be
    // null.
    if (!records.empty())
        std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Entries in order: the core (binary or text), the graphics, the names, the two descriptions, and
// for creatures the action map, binary or text.
DemoEntry DefinitionEntry(const ObjectSpec& spec) {
    const std::span<const ActionSpec> actions = ActionsOf(spec.Id);
    const SheetLayout layout = LayoutOf(spec, actions);
    const Q7DefCore core = CoreOf(spec, layout);
    Q7DefCore defaults;
    defaults.Default();

    std::vector<DemoEntry> entries;
    // BinaryCore rows store the record's bytes; all other rows store its text, with a defaulted
    // record passed beside it.
    if (spec.Store == Storage::BinaryCore)
        entries.push_back(FileEntry(std::string(kDefCoreBinaryEntry), RecordBytes(core)));
    else
        entries.push_back(FileEntry(std::string(kDefCoreTextEntry),
                                    BytesOf(RecordToText(DefCoreNameTable(), core, defaults))));
    entries.push_back(FileEntry(std::string(kDefGraphicsEntry), GraphicsOf(spec, actions, layout)));
    // The names entry is "DE:" and the German name, then "US:" and the English name, each line
    // ended by CR LF.
    entries.push_back(TextEntry(std::string(kDefNamesEntry), std::string("DE:") + spec.NameDE +
                                                                 "\r\nUS:" + spec.NameUS + "\r\n"));
    entries.push_back(TextEntry("DescDE.txt", spec.DescDE));
    entries.push_back(TextEntry("DescUS.txt", spec.DescUS));
    if (!actions.empty()) {
        std::vector<Q7Action> records;
        std::vector<uint8_t> binary = ActionRecords(spec, actions, records);
        // The records are built either way; only the carp stores them as bytes, and every other
        // creature stores them as text.
        if (spec.Store == Storage::BinaryActions) {
            entries.push_back(FileEntry(std::string(kActMapBinaryEntry), std::move(binary)));
        } else {
            Q7Action actionDefaults;
            actionDefaults.Default();
            // One section per action, a blank line between them, the blank at the very end.
            std::string text;
            for (const Q7Action& action : records) {
                std::string section = RecordToText(ActionNameTable(), action, actionDefaults);
                // One trailing space is dropped from each section, and the sections are joined by
                // CR LF. The only trailing space left is the one added after the last section when
                // the entry is made.
                if (!section.empty() && section.back() == ' ')
                    section.pop_back();
                text += (text.empty() ? "" : "\r\n") + section;
            }
            entries.push_back(FileEntry(std::string(kActMapTextEntry), BytesOf(text + ' ')));
        }
    }
    // The group is named after Entry, so the Brixo row gives "Brixo.q7d".
    return GroupEntry(std::string(spec.Entry) + ".q7d", std::move(entries), std::string(kMaker));
}

// ---- materials ----------------------------------------------------------------------------

struct MaterialSpec {
    // Name is also the .q7m entry name and the prefix of the material's texture-map lines; the
    // Tune lambdas refer to other materials by these names.
    const char* Name;
    std::array<int32_t, 3> Color; // the main colour; darker and lighter ones are derived
    int32_t Density;
    int32_t Friction;
    int32_t DigFree;
    int32_t BlastFree;
    // Optional: null for Granite, Tunnel and Sky, which keep only the base fields.
    void (*Tune)(Q7Material& material);
};

// Forwards to SetFieldText for the 16-character text fields of a material.
void SetText(std::array<char, 16>& field, std::string_view text) {
    SetFieldText(field, text);
}

// clang-format off
const MaterialSpec kMaterials[] = {
    {"Earth", {132, 88, 48}, 50, 100, 1, 1, [](Q7Material& m) {
        m.Soil = 1; m.Corrode = 1; m.MaxSlide = 1; SetText(m.BlastShiftTo, "Tunnel"); }},
    {"Rock", {118, 112, 104}, 50, 100, 0, 1, [](Q7Material& m) {
        // Digging and blasting rock both name STNE as the object, at ratios 6 and 3.
        m.Dig2Object = IdFromText("STNE"); m.Dig2ObjectRatio = 6;
        m.Blast2Object = IdFromText("STNE"); m.Blast2ObjectRatio = 3;
        SetText(m.BlastShiftTo, "Tunnel"); }},
    {"Granite", {86, 80, 92}, 50, 100, 0, 0, nullptr},
    {"Gold", {214, 170, 40}, 50, 100, 1, 1, [](Q7Material& m) {
        // Gold gives GOLD at ratio 2 for both digging and blasting, and only its digging sets
        // Dig2ObjectRequest.
        m.Dig2Object = IdFromText("GOLD"); m.Dig2ObjectRatio = 2; m.Dig2ObjectRequest = 1;
        m.Blast2Object = IdFromText("GOLD"); m.Blast2ObjectRatio = 2;
        SetText(m.BlastShiftTo, "Tunnel"); }},
    {"Ore", {150, 84, 64}, 50, 100, 0, 1, [](Q7Material& m) {
        m.Dig2Object = IdFromText("ORES"); m.Dig2ObjectRatio = 3;
        m.Blast2Object = IdFromText("ORES"); m.Blast2ObjectRatio = 3;
        SetText(m.BlastShiftTo, "Tunnel"); }},
    {"Coal", {44, 42, 46}, 50, 100, 1, 1, [](Q7Material& m) {
        m.Dig2Object = IdFromText("COAL"); m.Dig2ObjectRatio = 3; m.Inflammable = 1;
        SetText(m.BlastShiftTo, "Tunnel"); }},
    {"Sand", {214, 188, 124}, 50, 60, 1, 1, [](Q7Material& m) {
        m.Instable = 1; m.MaxSlide = 2; m.MaxAirSpeed = 100; m.Corrode = 1;
        SetText(m.BlastShiftTo, "Tunnel"); }},
    {"Water", {40, 86, 170}, 25, 0, 1, 1, [](Q7Material& m) {
        m.Shape = 0; m.MaxSlide = 100; m.MaxAirSpeed = 100; m.Extinguisher = 1;
        // Water turns to Ice below -1, and Snow and Ice turn to Water above 5 and 1. The targets
        // are names of rows in this table, so renaming a row means changing them too.
        m.ColorAnimation = 1; m.BelowTempConvert = -1; SetText(m.BelowTempConvertTo, "Ice");
        m.TempConvStrength = 20; }},
    {"Lava", {230, 90, 20}, 25, 0, 1, 1, [](Q7Material& m) {
        m.MaxSlide = 20; m.MaxAirSpeed = 60; m.Incindiary = 1; m.ColorAnimation = 1;
        // Lava in contact with Water turns to Rock.
        SetText(m.InMatConvert, "Water"); SetText(m.InMatConvertTo, "Rock"); }},
    {"Acid", {96, 170, 40}, 25, 0, 1, 1, [](Q7Material& m) {
        m.MaxSlide = 100; m.MaxAirSpeed = 100; m.Corrosive = 1; m.ColorAnimation = 1; }},
    {"Snow", {236, 240, 246}, 50, 40, 1, 1, [](Q7Material& m) {
        m.Instable = 1; m.WindDrift = 1; m.MaxAirSpeed = 20; m.MaxSlide = 3;
        m.AboveTempConvert = 5; SetText(m.AboveTempConvertTo, "Water"); m.TempConvStrength = 10; }},
    {"Ice", {170, 210, 240}, 50, 5, 0, 1, [](Q7Material& m) {
        m.AboveTempConvert = 1; SetText(m.AboveTempConvertTo, "Water"); m.TempConvStrength = 5; }},
    {"Tunnel", {64, 44, 28}, 0, 0, 0, 0, nullptr},
    {"Sky", {160, 200, 240}, 0, 0, 0, 0, nullptr},
};
// clang-format on

int32_t Scaled(int32_t component, int percent) {
    // Scales a colour component and clamps the result to 0..255: 214 × 120 / 100 = 256 becomes
    // 255.
    return std::clamp(component * percent / 100, 0, 255);
}

std::string MaterialText(const MaterialSpec& spec) {
    Q7Material material;
    material.Default();
    SetText(material.Name, spec.Name);
    // Nine colour values: the main RGB, then 75 % and 120 % of it. Earth {132, 88, 48} gives {99,
    // 66, 36} and {158, 105, 57}.
    for (size_t i = 0; i < 3; ++i) {
        material.Color[i] = spec.Color[i];
        material.Color[3 + i] = Scaled(spec.Color[i], 75);
        material.Color[6 + i] = Scaled(spec.Color[i], 120);
    }
    material.Density = spec.Density;
    material.Friction = spec.Friction;
    material.DigFree = spec.DigFree;
    material.BlastFree = spec.BlastFree;
    // Tune runs after the base fields, so it may override them, as Water does with Shape.
    if (spec.Tune != nullptr)
        spec.Tune(material);
    Q7Material defaults;
    defaults.Default();
    return RecordToText(MaterialNameTable(), material, defaults);
}

// Two numbered lines per material, counting from 1 in table order: 1 is Earth-Smooth, 2
// Earth-Rough, 3 Rock-Smooth, and so on up to 28, Sky-Rough, for the fourteen materials.
std::string TextureMapText() {
    std::string text = "# Texture map of the landscape: index=Material-Texture\r\n";
    int index = 1;
    for (const MaterialSpec& material : kMaterials)
        for (const char* texture : {"Smooth", "Rough"})
            text += std::to_string(index++) + "=" + material.Name + "-" + texture + "\r\n";
    return text;
}

// ---- portraits ----------------------------------------------------------------------------

constexpr int kPortraitWidth = 64;
constexpr int kPortraitHeight = 80;

// A Brixo's head and shoulders against a background; `look` picks cap, tunic and scene.
std::vector<uint8_t> PortraitBmp(int look) {
    // Seeded by look, so each portrait comes out the same on every run.
    RandomSource random = SeededRandom(4711u + static_cast<uint32_t>(look));
    DemoCanvas c(kPortraitWidth, kPortraitHeight);
    // Look 1 has a Leaf cap and a Wood tunic over a Sky gradient with green hills. Any other look
    // has a Blood cap and a Water tunic over an Earth gradient with a lantern, and look 2 also
    // adds a bobble.
    const Ramp cap = look == 1 ? Ramp::Leaf : Ramp::Blood;
    const Ramp tunic = look == 1 ? Ramp::Wood : Ramp::Water;
    const int w = kPortraitWidth;
    const int h = kPortraitHeight;
    if (look == 1) {
        c.VerticalGradient(0, 0, w, h, Ramp::Sky, 13, 7);
        c.FillEllipse(w / 4, h - 6, w / 2, 14, Shade(Ramp::Leaf, 6));
        c.FillEllipse(w, h - 2, w / 2, 12, Shade(Ramp::Leaf, 8));
    } else {
        c.VerticalGradient(0, 0, w, h, Ramp::Earth, 4, 9);
        c.Grain(0, 0, w, h, 1, 25, random);
        c.FillEllipse(w - 10, 14, 5, 5, Shade(Ramp::Fire, 13)); // a lantern in the tunnel
        c.FillEllipse(w - 10, 14, 2, 2, Shade(Ramp::Fire, 15));
    }
    // Shoulders and tunic.
    c.FillEllipse(w / 2, h + 6, 28, 26, Shade(tunic, 6));
    // A lighter patch on the tunic, then grain over the bottom 24 rows.
    c.FillEllipse(w / 2 - 6, h, 14, 12, Shade(tunic, 8));
    c.Grain(0, h - 24, w, 24, 1, 20, random);
    // Head, ears, nose and eyes.
    const uint8_t skin = Shade(Ramp::Skin, 9);
    // The ears are drawn before the head, which covers their inner halves.
    c.FillEllipse(w / 2 - 17, 40, 5, 7, Shade(Ramp::Skin, 7));
    c.FillEllipse(w / 2 + 17, 40, 5, 7, Shade(Ramp::Skin, 7));
    c.FillEllipse(w / 2, 40, 17, 19, skin);
    // A lighter patch on the upper left of the face, then eyes whose pupils both sit one pixel
    // right of centre, the nose, and a mouth with raised corners.
    c.FillEllipse(w / 2 - 5, 34, 8, 8, Shade(Ramp::Skin, 11));
    c.FillEllipse(w / 2 - 7, 39, 3, 4, kWhite);
    c.FillEllipse(w / 2 + 7, 39, 3, 4, kWhite);
    c.FillEllipse(w / 2 - 6, 40, 1, 2, kBlack);
    c.FillEllipse(w / 2 + 8, 40, 1, 2, kBlack);
    c.FillEllipse(w / 2 + 1, 46, 4, 3, Shade(Ramp::Skin, 6));
    c.Line(w / 2 - 6, 53, w / 2 + 6, 53, Shade(Ramp::Clay, 4));
    c.Set(w / 2 - 7, 52, Shade(Ramp::Clay, 4));
    c.Set(w / 2 + 7, 52, Shade(Ramp::Clay, 4));
    // Cap with a peak.
    c.FillEllipse(w / 2, 26, 19, 10, Shade(cap, 7));
    c.FillRect(w / 2 - 19, 26, 38, 4, Shade(cap, 5));
    // The peak sticks out 22 pixels to the right, past the head.
    c.FillRect(w / 2 + 4, 28, 22, 3, Shade(cap, 4));
    c.FillEllipse(w / 2 - 6, 20, 6, 3, Shade(cap, 10));
    if (look == 2)
        c.FillEllipse(w / 2, 16, 3, 3, Shade(Ramp::Gold, 12)); // a bobble
    return c.ToBmp();
}

} // namespace

// TexMap.txt comes first, then one .q7m entry per material in table order, all in Material.q7g.
bool WriteMaterials(const std::string& gameDir, std::string& error) {
    std::vector<DemoEntry> entries;
    entries.push_back(TextEntry("TexMap.txt", TextureMapText()));
    for (const MaterialSpec& material : kMaterials)
        entries.push_back(
            FileEntry(std::string(material.Name) + ".q7m", BytesOf(MaterialText(material))));
    return WriteGroupFile(JoinPath(gameDir, "Material.q7g"), entries, kMaker, error);
}

// One .q7d group entry per row of kObjects, in table order, inside Objects.q7g.
bool WriteObjectLibrary(const std::string& gameDir, std::string& error) {
    std::vector<DemoEntry> entries;
    for (const ObjectSpec& spec : kObjects)
        entries.push_back(DefinitionEntry(spec));
    return WriteGroupFile(JoinPath(gameDir, "Objects.q7g"), entries, kMaker, error);
}

// The two portraits, looks 1 and 2.
bool WriteGraphics(const std::string& gameDir, std::string& error) {
    const std::vector<DemoEntry> entries = {FileEntry("Portrait1.bmp", PortraitBmp(1)),
                                            FileEntry("Portrait2.bmp", PortraitBmp(2))};
    return WriteGroupFile(JoinPath(gameDir, "Graphics.q7g"), entries, kMaker, error);
}

} // namespace brixo

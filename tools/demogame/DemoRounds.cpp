// The demo game's players, crew names and rounds: player files with crews and portraits,
// "Names.txt", single rounds and round folders.
#include "DemoRounds.h"

#include "ConfigStore.h"
#include "DemoCanvas.h"
#include "DemoGroups.h"
#include "GoalTranslation.h"
#include "LandscapeMap.h"
#include "Material.h"
#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "Q7Scenario.h"
#include "RankNameList.h"
#include "RecordIo.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace brixo {
namespace {

// Maker name that WritePlayerFile and the packed folders of WriteRounds and WriteBigRoundLibrary
// pass to the group writer, and the default of RoundSpec::Maker, so every round spec that gives no
// maker of its own is written under it as well.
constexpr std::string_view kMaker = "Tarnhill Works";
// Written into the game folder by WriteNamesFile; WritePlayers hands the same path to
// Q7ObjectInfo::New for every crew member it creates, so both functions must agree on this one
// name.
constexpr std::string_view kNamesFile = "Names.txt";

// The objects of the demo object library that players and rounds name, all in one place.
namespace obj {
// WritePlayers stops with an error before writing any player file if the loaded object library has
// no definition with this ID, because every crew member is created from it.
constexpr std::string_view Brixo = "BRXO";      // the crew creature
constexpr std::string_view Gold = "GOLD";       // gold nugget, found in the earth
constexpr std::string_view Monster = "MONS";    // monster
constexpr std::string_view Hut = "HUTS";        // building: hut
constexpr std::string_view Tower = "TOWR";      // building: watchtower
constexpr std::string_view Workshop = "WKSP";   // building: workshop
constexpr std::string_view Cart = "CART";       // vehicle: mine cart
constexpr std::string_view Boat = "BOAT";       // vehicle: rowing boat
constexpr std::string_view Wood = "LOGS";       // material: wood
constexpr std::string_view Stone = "STNE";      // material: stone, also found in the earth
constexpr std::string_view Ore = "ORES";        // material: ore, also found in the earth
constexpr std::string_view Crystal = "CRYS";    // found in the earth
constexpr std::string_view Pickaxe = "PICK";    // tool: made and bought
constexpr std::string_view Oak = "OAKT";        // vegetation
constexpr std::string_view Pine = "PINE";       // vegetation
constexpr std::string_view Finch = "FINK";      // animal
constexpr std::string_view Carp = "KARP";       // animal
constexpr std::string_view MonsterEgg = "MEGG"; // nest of the monsters
} // namespace obj

// ---------------------------------------------------------------------------------------------
// Texts

std::vector<uint8_t> Bytes(std::string_view text) {
    // Copies the characters byte for byte with no encoding conversion, so callers must already
    // have converted the text, as Rtf does with its Latin-1 output.
    return std::vector<uint8_t>(text.begin(), text.end());
}

// "Title.txt" of a round or folder: one line per language, code, separator, title.
DemoEntry TitleEntry(std::string_view german, std::string_view english) {
    // The titles go in as given, in UTF-8, with no Latin-1 conversion, and each line ends in CR
    // LF; for example ("Lagune", "Lagoon") gives the text "DE:Lagune\r\nUS:Lagoon\r\n".
    return TextEntry("Title.txt",
                     "DE:" + std::string(german) + "\r\nUS:" + std::string(english) + "\r\n");
}

// A small RTF document from UTF-8 text: a coloured bold heading, then the paragraphs of `body`
// (separated by '\n'); "**" switches bold and "//" switches italic on and off. Characters
// beyond ASCII become \'xx escapes of their Latin-1 code.
std::vector<uint8_t> Rtf(std::string_view heading, std::string_view body) {
    // RTF prologue: one Arial font, a colour table whose entry 1 is (128, 64, 0), then \cf1, \b
    // and \fs28 (half-points, so 14 pt) so that the heading appended next is coloured, bold and
    // large.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                      "Arial;}}{\\colortbl ;\\red128\\green64\\blue0;}\r\n\\viewkind4\\uc1\\pard"
                      "\\f0\\cf1\\b\\fs28 ";
    // Converts to Latin-1 first so that each character is exactly one byte and the escapes below
    // see single code units; the bold and italic toggles start off at every call, so the heading
    // and the body keep their marker state apart.
    auto append = [&rtf](std::string_view utf8) {
        bool bold = false;
        bool italic = false;
        const std::string latin1 = Utf8ToLatin1(utf8);
        for (size_t i = 0; i < latin1.size(); ++i) {
            const auto c = static_cast<unsigned char>(latin1[i]);
            const std::string_view rest = std::string_view(latin1).substr(i);
            // The extra ++i together with the loop's own increment skips both marker characters;
            // "**Gold**" becomes "\b Gold\b0 ".
            if (rest.starts_with("**")) {
                bold = !bold;
                rtf += bold ? "\\b " : "\\b0 ";
                ++i;
            } else if (rest.starts_with("//")) {
                italic = !italic;
                rtf += italic ? "\\i " : "\\i0 ";
                ++i;
            } else if (c == '\n') {
                rtf += "\\par\r\n";
            } else if (c == '\\' || c == '{' || c == '}') {
                rtf += '\\';
                rtf += static_cast<char>(c);
            } else if (c >= 0x80) {
                static constexpr char kHex[] = "0123456789abcdef";
                rtf += "\\'";
                rtf += kHex[c >> 4];
                rtf += kHex[c & 15];
            } else {
                rtf += static_cast<char>(c);
            }
        }
    };
    // The heading is appended while the prologue's colour, bold and size are still on; the next
    // line switches all three back to \cf0, \b0 and \fs20 (10 pt) and adds an empty paragraph
    // before the body.
    append(heading);
    rtf += "\\cf0\\b0\\fs20\\par\r\n\\par\r\n";
    append(body);
    // Closes the last paragraph and the group that the prologue's first brace opened.
    rtf += "\\par\r\n}\r\n";
    return Bytes(rtf);
}

// ---------------------------------------------------------------------------------------------
// Pictures

constexpr int kTitleWidth = 160;
// Size of every title picture; TitlePicture's fixed coordinates, such as the sun at x 128 and
// nuggets up to x 151, assume this 160 by 120 canvas.
constexpr int kTitleHeight = 120;

// Bit flags that Scene::Features combines with |; TitlePicture tests each bit on its own, so any
// combination can be drawn together and later features are painted over earlier ones.
enum Feature : unsigned {
    Sun = 1u << 0,
    Moon = 1u << 1,
    Lake = 1u << 2,
    Trees = 1u << 3,
    Castle = 1u << 4,
    Nuggets = 1u << 5,
    Beast = 1u << 6,
    Volcano = 1u << 7,
    Huts = 1u << 8,
    Swords = 1u << 9,
    Snow = 1u << 10,
    Crystal = 1u << 11,
    // The highest bit is 12: BigScene picks bit numbers with % 13, so each of its 13 possible
    // values names one of these flags.
    Cave = 1u << 12,
};

// What a title picture shows: sky, ground and a few features, with a seed for the texture.
struct Scene {
    // Colour ramp for the sky gradient; it also colours the dark disc that cuts the crescent out
    // of the moon.
    Ramp SkyRamp = Ramp::Sky;
    Ramp GroundRamp = Ramp::Leaf;
    // Every ground element is placed relative to this row; with the Moon flag stars fall in rows 0
    // to Horizon - 11, so night scenes need a Horizon above 10.
    int Horizon = 70; // first row of the ground
    unsigned Features = 0;
    // Seeds the random stream of the picture, so a given scene always yields the same hills,
    // stars, nuggets and trees.
    uint32_t Seed = 1;
    // Crew figures drawn in a row 14 pixels apart from x 30; their shirts cycle through four
    // colours.
    int Brixos = 1; // little crew members in front
};

// x is the trunk's centre and base its foot; the trunk is 3 pixels wide and `size` tall, the crown
// is an ellipse centred on the trunk top, and a smaller, lighter ellipse up and left of it gives
// the highlight.
void DrawTree(DemoCanvas& canvas, int x, int base, int size) {
    canvas.FillRect(x - 1, base - size, 3, size, Shade(Ramp::Wood, 5));
    canvas.FillEllipse(x, base - size, size / 2 + 2, size / 2 + 1, Shade(Ramp::Leaf, 6));
    canvas.FillEllipse(x - 2, base - size - 2, size / 4 + 1, size / 4, Shade(Ramp::Leaf, 10));
}

// x is the hut's left edge: a 16 by 12 body, a roof overhanging 3 pixels on both sides with its
// peak 22 pixels above base, and a 4 by 7 door.
void DrawHut(DemoCanvas& canvas, int x, int base) {
    canvas.FillRect(x, base - 12, 16, 12, Shade(Ramp::Wood, 8));
    canvas.FillTriangle(x - 3, base - 12, x + 19, base - 12, x + 8, base - 22,
                        Shade(Ramp::Clay, 6));
    canvas.FillRect(x + 6, base - 7, 4, 7, Shade(Ramp::Wood, 2));
}

// x is the left edge of a 44 by 30 wall; 14 by 44 towers stand at both ends, the loop puts four
// merlons on the wall and on each tower, and a flag pole on the left tower reaches from base - 60
// down to base - 44 with a triangular flag.
void DrawCastle(DemoCanvas& canvas, int x, int base) {
    const uint8_t wall = Shade(Ramp::Stone, 9);
    canvas.FillRect(x, base - 30, 44, 30, wall);
    canvas.FillRect(x - 6, base - 44, 14, 44, Shade(Ramp::Stone, 10));
    canvas.FillRect(x + 36, base - 44, 14, 44, Shade(Ramp::Stone, 10));
    for (int i = 0; i < 4; ++i) {
        canvas.FillRect(x + 2 + i * 11, base - 34, 6, 4, wall);
        canvas.FillRect(x - 6 + i * 4, base - 48, 2, 4, wall);
        canvas.FillRect(x + 36 + i * 4, base - 48, 2, 4, wall);
    }
    canvas.FillEllipse(x + 22, base - 8, 7, 9, Shade(Ramp::Wood, 2));
    canvas.FillRect(x + 15, base - 8, 15, 8, Shade(Ramp::Wood, 2));
    canvas.Line(x + 1, base - 60, x + 1, base - 44, kBlack);
    canvas.FillTriangle(x + 2, base - 60, x + 12, base - 56, x + 2, base - 52,
                        Shade(Ramp::Blood, 9));
}

// x is the centre of the body ellipse; two white horns, white eyes with one black pixel each as
// pupil, and a 2-pixel mouth line below.
void DrawBeast(DemoCanvas& canvas, int x, int base) {
    canvas.FillEllipse(x, base - 12, 14, 11, Shade(Ramp::Violet, 6));
    canvas.FillTriangle(x - 10, base - 19, x - 6, base - 21, x - 12, base - 30, kWhite);
    canvas.FillTriangle(x + 10, base - 19, x + 6, base - 21, x + 12, base - 30, kWhite);
    canvas.FillEllipse(x - 5, base - 15, 3, 3, kWhite);
    canvas.FillEllipse(x + 5, base - 15, 3, 3, kWhite);
    canvas.Set(x - 5, base - 15, kBlack);
    canvas.Set(x + 5, base - 15, kBlack);
    canvas.Line(x - 6, base - 6, x + 6, base - 6, Shade(Ramp::Blood, 4), 2);
}

// x is the centre and base the feet: two legs, a body in shade 8 of `shirt`, a head, a hat brim at
// base - 21, which is the figure's top, and two black eye pixels.
void DrawBrixo(DemoCanvas& canvas, int x, int base, Ramp shirt) {
    canvas.FillRect(x - 3, base - 4, 2, 4, Shade(Ramp::Wood, 3));
    canvas.FillRect(x + 1, base - 4, 2, 4, Shade(Ramp::Wood, 3));
    canvas.FillEllipse(x, base - 8, 4, 5, Shade(shirt, 8));
    canvas.FillEllipse(x, base - 16, 4, 4, Shade(Ramp::Skin, 10));
    canvas.FillRect(x - 4, base - 21, 9, 2, Shade(Ramp::Clay, 5));
    canvas.Set(x - 1, base - 16, kBlack);
    canvas.Set(x + 2, base - 16, kBlack);
}

// A title picture: sky gradient, hills, textured ground, then the scene's features.
std::vector<uint8_t> TitlePicture(const Scene& scene) {
    // The canvas starts black, and the sky gradient only reaches down to Horizon + 10, so every
    // other pixel is covered by the ground gradient below.
    DemoCanvas canvas(kTitleWidth, kTitleHeight, kBlack);
    // All random draws below come from this one stream in drawing order, so moving, adding or
    // removing a step that calls random() changes every later element drawn for the same seed.
    RandomSource random = SeededRandom(scene.Seed);
    const int horizon = scene.Horizon;
    // The Moon flag makes the scene a night: the sky uses dark shades 1 to 5 of its ramp instead
    // of light shades 13 to 7, and the moon and stars are drawn.
    const bool night = (scene.Features & Moon) != 0;
    canvas.VerticalGradient(0, 0, kTitleWidth, horizon + 10, scene.SkyRamp, night ? 1 : 13,
                            night ? 5 : 7);
    if (scene.Features & Sun)
        canvas.FillEllipse(128, 22, 12, 12, Shade(Ramp::Gold, 14));
    if (night) {
        canvas.FillEllipse(30, 20, 9, 9, Shade(Ramp::Sand, 14));
        // A second disc in a dark shade of the sky ramp, offset up and right, covers part of the
        // moon and leaves a crescent.
        canvas.FillEllipse(34, 17, 8, 8, Shade(scene.SkyRamp, 2));
        for (int star = 0; star < 25; ++star)
            canvas.Set(random() % kTitleWidth, random() % (horizon - 10), kWhite);
    }
    // Drawn before the hills and the ground so that they cover the mountain's base; the peak is at
    // Horizon - 45 and the cloud above it at Horizon - 54.
    if (scene.Features & Volcano) {
        canvas.FillTriangle(60, horizon + 5, 140, horizon + 5, 100, horizon - 45,
                            Shade(Ramp::Stone, 4));
        canvas.FillTriangle(92, horizon - 30, 108, horizon - 30, 100, horizon - 45,
                            Shade(Ramp::Fire, 12));
        canvas.Line(100, horizon - 40, 95, horizon + 4, Shade(Ramp::Fire, 9), 2);
        canvas.FillEllipse(100, horizon - 54, 10, 6, Shade(Ramp::Stone, 8));
    }
    // Four hills about 50 pixels apart with a random shift of up to 19, alternating between shades
    // 4 and 5 of the ground ramp; the ground gradient painted next covers their lower halves.
    for (int hill = 0; hill < 4; ++hill)
        canvas.FillEllipse(hill * 50 + random() % 20, horizon + 4, 40 + random() % 20,
                           14 + random() % 10, Shade(scene.GroundRamp, 4 + hill % 2));
    if (scene.Features & Snow)
        for (int hill = 0; hill < 3; ++hill)
            canvas.FillEllipse(20 + hill * 60, horizon - 6, 18, 5, Shade(Ramp::Slate, 14));
    // Earth gradient from the horizon to the bottom, light shade 9 at the top to dark shade 2 at
    // the bottom.
    canvas.VerticalGradient(0, horizon, kTitleWidth, kTitleHeight - horizon, Ramp::Earth, 9, 2);
    // A 4-pixel surface strip: white snow (Slate shade 15) with the Snow flag, otherwise shade 8
    // of the ground ramp.
    canvas.FillRect(0, horizon, kTitleWidth, 4,
                    Shade((scene.Features & Snow) ? Ramp::Slate : scene.GroundRamp,
                          (scene.Features & Snow) ? 15 : 8));
    // Grain below the surface strip takes its noise from the same random stream, so it also
    // changes with the scene's seed.
    canvas.Grain(0, horizon + 4, kTitleWidth, kTitleHeight - horizon - 4, 1, 30, random);
    // A lake on the left side just under the surface, with six short wave lines at three
    // alternating heights.
    if (scene.Features & Lake) {
        canvas.FillEllipse(40, horizon + 14, 34, 10, Shade(Ramp::Water, 8));
        for (int wave = 0; wave < 6; ++wave)
            canvas.Line(16 + wave * 9, horizon + 12 + wave % 3 * 3, 21 + wave * 9,
                        horizon + 12 + wave % 3 * 3, Shade(Ramp::Water, 13));
    }
    // The cave opening sits at the right, and the Crystal shards below are drawn inside it.
    if (scene.Features & Cave)
        canvas.FillEllipse(110, horizon + 28, 26, 12, Shade(Ramp::Earth, 0));
    // Nine nuggets scattered over x 8 to 151 and Horizon + 14 to Horizon + 49, each 2 or 3 pixels
    // wide, in gold shades 11 to 14.
    if (scene.Features & Nuggets)
        for (int nugget = 0; nugget < 9; ++nugget)
            canvas.FillEllipse(8 + random() % 144, horizon + 14 + random() % 36, 2 + random() % 2,
                               2, Shade(Ramp::Gold, 11 + random() % 4));
    if (scene.Features & Crystal)
        for (int shard = 0; shard < 3; ++shard)
            canvas.FillTriangle(100 + shard * 8, horizon + 40, 106 + shard * 8, horizon + 40,
                                103 + shard * 8, horizon + 22 - shard * 3,
                                Shade(Ramp::Violet, 10 + shard * 2));
    // Five trees about 32 pixels apart, each 12 to 19 pixels tall, all standing on Horizon + 2.
    if (scene.Features & Trees)
        for (int tree = 0; tree < 5; ++tree)
            DrawTree(canvas, 12 + tree * 32 + random() % 10, horizon + 2, 12 + random() % 8);
    if (scene.Features & Huts) {
        DrawHut(canvas, 88, horizon + 2);
        DrawHut(canvas, 116, horizon + 3);
    }
    // Drawn after the huts, so with both flags the castle at x 96 covers the hut at x 88.
    if (scene.Features & Castle)
        DrawCastle(canvas, 96, horizon + 2);
    if (scene.Features & Beast)
        DrawBeast(canvas, 124, horizon + 2);
    // Two crossed blades over the upper middle of the sky, with short wooden hilts near their
    // lower ends.
    if (scene.Features & Swords) {
        canvas.Line(62, 20, 98, 56, Shade(Ramp::Slate, 13), 3);
        canvas.Line(98, 20, 62, 56, Shade(Ramp::Slate, 13), 3);
        canvas.Line(66, 50, 74, 42, Shade(Ramp::Wood, 4), 3);
        canvas.Line(94, 50, 86, 42, Shade(Ramp::Wood, 4), 3);
    }
    static constexpr std::array<Ramp, 4> kShirts{Ramp::Blood, Ramp::Water, Ramp::Moss, Ramp::Gold};
    // Every second figure stands 3 pixels lower; four figures stand at x 30, 44, 58 and 72 with
    // shirts in the four ramps of kShirts in order.
    for (int brixo = 0; brixo < scene.Brixos; ++brixo)
        DrawBrixo(canvas, 30 + brixo * 14, horizon + 6 + brixo % 2 * 3,
                  kShirts[static_cast<size_t>(brixo) % kShirts.size()]);
    // The 1-pixel black frame is drawn last, over everything else.
    canvas.FrameRect(0, 0, kTitleWidth, kTitleHeight, kBlack);
    return canvas.ToBmp();
}

// How a player's portrait looks.
struct PortraitLook {
    Ramp Background;
    Ramp Clothes;
    Ramp Hair;
    // Skin shade of the face; the neck uses one shade darker and the nose line three shades
    // darker, so values below 3 give the nose a negative level.
    int SkinLevel;
    bool Helmet;
    bool Braids;
    bool Beard;
    // Seeds only the grain over the clothes; every other shape is fixed.
    uint32_t Seed;
};

// Drawing order matters: shoulders (an ellipse centred at row 82, below the bottom edge, so only
// its top shows), neck, braids behind the face, face, hair, helmet over the hair, eyes and brows,
// nose, beard, and the mouth last so the beard never hides it.
std::vector<uint8_t> Portrait(const PortraitLook& look) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 80;
    DemoCanvas canvas(kWidth, kHeight);
    RandomSource random = SeededRandom(look.Seed);
    canvas.VerticalGradient(0, 0, kWidth, kHeight, look.Background, 12, 5);
    canvas.FillEllipse(32, 82, 30, 22, Shade(look.Clothes, 7));
    canvas.Grain(0, 60, kWidth, 20, 1, 25, random);
    canvas.FillRect(27, 50, 10, 10, Shade(Ramp::Skin, look.SkinLevel - 1));
    if (look.Braids) {
        canvas.FillEllipse(15, 50, 5, 14, Shade(look.Hair, 6));
        canvas.FillEllipse(49, 50, 5, 14, Shade(look.Hair, 6));
    }
    canvas.FillEllipse(32, 36, 16, 19, Shade(Ramp::Skin, look.SkinLevel));
    canvas.FillEllipse(32, 22, 17, 9, Shade(look.Hair, 7));
    if (look.Helmet) {
        canvas.FillEllipse(32, 20, 19, 10, Shade(Ramp::Slate, 10));
        canvas.FillRect(12, 24, 41, 3, Shade(Ramp::Slate, 7));
        canvas.FillTriangle(13, 18, 9, 4, 17, 14, kWhite);
        canvas.FillTriangle(51, 18, 55, 4, 47, 14, kWhite);
    }
    for (int side : {-1, 1}) {
        canvas.FillEllipse(32 + side * 7, 35, 4, 3, kWhite);
        canvas.FillEllipse(32 + side * 7, 35, 2, 2, Shade(Ramp::Water, 5));
        canvas.Line(32 + side * 4, 30, 32 + side * 10, 29, Shade(look.Hair, 4));
    }
    canvas.Line(32, 37, 31, 43, Shade(Ramp::Skin, look.SkinLevel - 3));
    if (look.Beard)
        canvas.FillEllipse(32, 50, 13, 8, Shade(look.Hair, 6));
    canvas.Line(27, 47, 37, 47, Shade(Ramp::Blood, 6), 2);
    canvas.FrameRect(0, 0, kWidth, kHeight, kBlack);
    return canvas.ToBmp();
}

// ---------------------------------------------------------------------------------------------
// Crew names

constexpr uint32_t kNamesSeed = 1966;
constexpr int kNameCount = 320;

// Returns the same 320 names in the same order on every run, because the random stream is fixed by
// kNamesSeed; the names stay in UTF-8 until WriteNamesFile converts them.
std::vector<std::string> CrewNames() {
    static constexpr std::array<std::string_view, 32> kHeads{
        "Adal", "Bern", "Diet", "Eber", "Ger",  "Gunt", "Hart", "Hild", "Kun",  "Lud",  "Mecht",
        "Ort",  "Rein", "Sieg", "Ul",   "Wal",  "Wolf", "Wil",  "Got",  "Hein", "Jör",  "Kon",
        "Lamb", "Od",   "Rup",  "Theo", "Volk", "Brun", "Egil", "Rü",   "Bä",   "Fried"};
    static constexpr std::array<std::string_view, 3> kJoints{"", "e", "i"};
    static constexpr std::array<std::string_view, 20> kTails{
        "bert",  "hold", "win", "mar",   "fried", "rich", "helm", "ward", "gar",  "mund",
        "brand", "hard", "olf", "traud", "gund",  "hild", "burg", "lind", "heid", "run"};
    const RandomSource random = SeededRandom(kNamesSeed);
    std::set<std::string> used;
    std::vector<std::string> names;
    while (static_cast<int>(names.size()) < kNameCount) {
        std::string name(kHeads[static_cast<size_t>(random()) % kHeads.size()]);
        // One draw in four adds a joint, and that joint can itself be the empty one, so about one
        // name in six (1/4 times 2/3) gets an "e" or an "i" between head and tail.
        if (random() % 4 == 0)
            name += kJoints[static_cast<size_t>(random()) % kJoints.size()];
        name += kTails[static_cast<size_t>(random()) % kTails.size()];
        // A name drawn twice is dropped and the loop draws again; it ends only because there are
        // far more than 320 head, joint and tail combinations.
        if (used.insert(name).second)
            names.push_back(name);
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// Players

// The rank name lists as a fresh installation has them.
struct RankLists {
    // Declared before the two lists so that it is constructed before they are, since both lists
    // are built from it; the in-memory store keeps the rank settings of the machine the tool runs
    // on out of the demo files.
    MemoryConfigStore Store;
    RankNameList Players{Store};
    RankNameList Crew{Store};
    RankLists() {
        // Each list gets its own section, its rank names converted to Latin-1 and its factor.
        Players.Init(kPlayerRanksSection, Utf8ToLatin1(kPlayerRankNames), kPlayerRankFactor);
        Crew.Init(kCrewRanksSection, Utf8ToLatin1(kCrewRankNames), kCrewRankFactor);
    }
};

struct LastRound {
    std::string_view Title;
    int32_t Duration, Value, Points, Bonus, Level;
};

struct PlayerSpec {
    std::string_view Name;
    std::string_view Comment;
    // PlayTime is in seconds; the specs write it as hours times 3600 plus the remaining seconds.
    int32_t Points, Played, Won, Lost, PlayTime;
    int32_t Color, Control, Side;
    // One entry per crew member in creation order, each the member's rank; the entries' count
    // decides the crew size and which member stays at home.
    std::vector<int> CrewRanks;
    std::optional<LastRound> Last;
    PortraitLook Look;
    // Seeds the crew's names and numbers; the portrait has its own seed in Look.
    uint32_t Seed;
};

// Built once on the first call and kept until exit, so the string_views in the specs point into
// literals and the returned reference stays valid.
const std::vector<PlayerSpec>& Players() {
    static const std::vector<PlayerSpec> players{
        {"Zavize",
         "Der erste aller Brixo-Anführer.",
         1250,
         24,
         15,
         6,
         5 * 3600 + 1234,
         0,
         0,
         0,
         {4, 3, 2, 1, 1, 0},
         std::nullopt,
         {Ramp::Sky, Ramp::Blood, Ramp::Earth, 10, true, false, true, 11},
         101},
        {"Kunibert",
         "Mal sehen, was hier so geht.",
         380,
         7,
         3,
         4,
         4211,
         3,
         1,
         1,
         {1, 0, 0, 0},
         std::nullopt,
         {Ramp::Moss, Ramp::Water, Ramp::Sand, 11, false, false, false, 12},
         102},
        {"Mathilda",
         "Gold ist mein zweiter Vorname.",
         2600,
         41,
         30,
         9,
         12 * 3600 + 777,
         5,
         2,
         2,
         {6, 5, 4, 3, 2, 2, 1, 0},
         LastRound{"Goldrausch", 1834, 420, 95, 20, 100},
         {Ramp::Violet, Ramp::Gold, Ramp::Clay, 9, false, true, false, 13},
         103},
    };
    return players;
}

// Starts from Default so every field not set below keeps its fresh-installation value, then copies
// the spec's counters and settings.
Q7PlayerInfo PlayerRecord(const PlayerSpec& spec, const RankNameList& ranks) {
    Q7PlayerInfo player;
    player.Default(ranks);
    SetFieldText(player.Name, Utf8ToLatin1(spec.Name));
    SetFieldText(player.Comment, Utf8ToLatin1(spec.Comment));
    player.Points = spec.Points;
    player.RoundsPlayed = spec.Played;
    player.RoundsWon = spec.Won;
    player.RoundsLost = spec.Lost;
    player.TotalPlayTime = spec.PlayTime;
    player.Color = spec.Color;
    player.Control = spec.Control;
    player.Side = spec.Side;
    // Promote is called until it returns false, so the player climbs as many ranks as the counters
    // set above allow; it runs after those counters are assigned so it sees their final values.
    while (player.Promote(ranks)) {
    }
    // Players without a last round keep the default last-round fields.
    if (spec.Last) {
        SetFieldText(player.LastRoundTitle, Utf8ToLatin1(spec.Last->Title));
        player.LastRoundDuration = spec.Last->Duration;
        player.LastRoundValue = spec.Last->Value;
        player.LastRoundPoints = spec.Last->Points;
        player.LastRoundBonus = spec.Last->Bonus;
        player.LastRoundLevel = spec.Last->Level;
    }
    return player;
}

// A crew member of `rank` with a name no other member of the crew has, and experience, rounds
// and deaths that fit the rank.
Q7ObjectInfo CrewMember(int rank, const Q7DefList& definitions, const std::string& namesFile,
                        const RandomSource& random, const RankNameList& ranks,
                        std::set<std::string>& taken) {
    // Draws up to 100 names; when every draw collides with a name already in `taken`, the last
    // draw is used anyway.
    Q7ObjectInfo crew;
    for (int attempt = 0; attempt < 100; ++attempt) {
        crew.New(IdFromText(obj::Brixo), definitions, namesFile, random);
        if (!taken.contains(FieldText(crew.Name)))
            break;
    }
    taken.insert(FieldText(crew.Name));
    crew.SetRank(rank, ranks);
    // Experience is drawn from the rank's own range: if rank 2 required 100 and rank 3 required
    // 250, it would lie between 100 and 249; std::max keeps the modulus at least 1 where the next
    // rank requires no more than this one.
    const int32_t floor = ranks.RequiredForRank(rank);
    const int32_t span = ranks.RequiredForRank(rank + 1) - floor;
    crew.Experience = floor + random() % std::max(span, 1);
    // Rounds fit the rank and deaths are a quarter of them rounded down; rank 4 gives 12 to 15
    // rounds and 3 deaths.
    crew.Rounds = rank * 3 + random() % 4;
    crew.Deaths = crew.Rounds / 4;
    return crew;
}

// Returns the player record, the portrait and one crew file per CrewRanks entry, in that order.
std::vector<DemoEntry> PlayerEntries(const PlayerSpec& spec, const Q7DefList& definitions,
                                     const std::string& namesFile, const RankLists& ranks) {
    std::vector<DemoEntry> entries{
        FileEntry(std::string(kPlayerEntry), RecordBytes(PlayerRecord(spec, ranks.Players))),
        FileEntry(std::string(kPortraitEntry), Portrait(spec.Look))};
    // One stream shared by all crew members of the player, so each member continues where the
    // previous one left off and the whole crew is reproduced from spec.Seed.
    const RandomSource random = SeededRandom(spec.Seed);
    std::set<std::string> taken;
    for (size_t i = 0; i < spec.CrewRanks.size(); ++i) {
        Q7ObjectInfo crew =
            CrewMember(spec.CrewRanks[i], definitions, namesFile, random, ranks.Crew, taken);
        // Only crews of five or more leave their last member at home: the first player's six ranks
        // send the rank 0 member home, while a crew of four keeps everyone.
        if (i + 1 == spec.CrewRanks.size() && spec.CrewRanks.size() > 4)
            crew.Participation = 0; // the youngest of a large crew stays at home
        // Each crew file is named after its member, converted back to UTF-8; the names are unique
        // within the crew through `taken`, so no file name clashes.
        entries.push_back(
            FileEntry(Latin1ToUtf8(FieldText(crew.Name)) + std::string(kCrewEntryExtension),
                      RecordBytes(crew)));
    }
    return entries;
}

// Writes the player file with the password field that every save of the frontend sets.
bool WritePlayerFile(const std::string& path, const std::vector<DemoEntry>& entries,
                     std::string& error) {
    // Player files are always written under kMaker, whoever the player is.
    return WriteGroupFile(path, entries, kMaker, error, kPlayerFilePassword);
}

// ---------------------------------------------------------------------------------------------
// Rounds

void SetIds(IdList& list, std::initializer_list<std::pair<std::string_view, int32_t>> items) {
    // Each pair sets the count of one four-character object ID, converted by IdFromText.
    for (const auto& [id, count] : items)
        list.SetCount(IdFromText(id), count);
}

// A spread of 0, as most rounds use, makes the value fixed.
void SetValue(ScenarioValue& value, int32_t standard, int32_t spread) {
    value.Std = standard;
    value.Rnd = spread;
}

// Standard starting equipment of every player: a hut, some wood and rock.
void BasicEquipment(Q7Scenario& s, int32_t brixos, int32_t wealth) {
    // Gives every player slot of the scenario the same equipment; the rounds' Configure functions
    // call it before their per-player changes, so a vehicle or workshop for player 0 is added on
    // top of it.
    for (ScenarioPlayer& player : s.Players) {
        SetValue(player.Brixos, brixos, 0);
        SetValue(player.Wealth, wealth, 0);
        SetIds(player.Buildings, {{obj::Hut, 1}});
        SetIds(player.Material, {{obj::Wood, 4}, {obj::Stone, 2}});
        SetIds(player.Knowledge, {{obj::Hut, 1}, {obj::Tower, 1}, {obj::Pickaxe, 1}});
        SetIds(player.HomeBaseMaterial, {{obj::Wood, 10}, {obj::Stone, 10}, {obj::Pickaxe, 2}});
        SetIds(player.HomeBaseProduction, {{obj::Wood, 2}});
    }
}

// The description of a round or folder in one or both languages.
struct Description {
    std::string_view German; // empty: no German description
    // An empty English text likewise writes no DescUS.rtf.
    std::string_view English;
};

// The round specs below are initialised by position in member order, and those that stop after
// Configure or Maker keep the defaults of the remaining members; Configure is called
// unconditionally, so every spec must give one.
struct RoundSpec {
    std::string_view FileName;
    // Becomes the scenario's title and the heading of DescDE.rtf; English is used only in
    // Title.txt and as the heading of DescUS.rtf.
    std::string_view German;
    std::string_view English;
    Description Text;
    std::optional<Scene> Picture;
    std::function<void(Q7Scenario&)> Configure;
    std::string_view Maker = kMaker;
    bool Binary = false; // the record as "Q7Scenario.q7b" instead of "Scenario.txt"
    bool Titles = true;  // has "Title.txt"
    // Adds "Landscape.bmp", built by StaticMap from the scenario after Configure and the goal
    // translation have run.
    bool StaticMap = false;
};

// Fixed seed, so a static map comes out the same on every run.
constexpr uint32_t kStaticMapSeed = 2718;

// The static map of a round: the landscape generated from its values, with a cave and a tunnel
// dug into it, stored with a palette of the material colours as the landscape page shows it.
bool StaticMap(const std::string& gameDir, const Q7Scenario& scenario, std::vector<uint8_t>& bmp,
               std::string& error) {
    // Needs "Material.q7g" in the game folder, so the materials must have been written before any
    // round with a static map.
    Q7Group group;
    const std::string materialsPath = JoinPath(gameDir, "Material.q7g");
    if (!group.Open(materialsPath)) {
        error = materialsPath + ": " + group.GetError();
        return false;
    }
    TextureMap textures;
    // The texture map and the materials are both loaded before the group is closed.
    textures.Load(group, "TexMap.txt");
    MaterialList materials;
    materials.Load(group);
    group.Close();
    // Only the standard values of the map size count; any spread is ignored here, and the round
    // with a static map sets it to 0.
    const int width = scenario.MapWidth.Std;
    const int height = scenario.MapHeight.Std;
    // One byte per map cell, filled by Create with the texture index of each cell and later copied
    // to the canvas pixel by pixel.
    std::vector<uint8_t> buffer(static_cast<size_t>(width * height));
    LandscapeMap map;
    if (!map.Create(buffer, width, scenario, textures, true, 1, SeededRandom(kStaticMapSeed))) {
        error = "the static map does not fit";
        return false;
    }
    DemoCanvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.Set(x, y, buffer[static_cast<size_t>(y * width + x)]);
    // A cave ellipse and a 4-pixel tunnel line are painted in the smooth tunnel texture; on a 160
    // by 80 map the cave is centred at (53, 60) with radii 20 and 8, and the tunnel runs to (106,
    // 40).
    const auto tunnel = static_cast<uint8_t>(textures.GetIndex("Tunnel-Smooth", true));
    canvas.FillEllipse(width / 3, height * 3 / 4, width / 8, height / 10, tunnel);
    canvas.Line(width / 3, height * 3 / 4, width * 2 / 3, height / 2, tunnel, 4);
    // A 256-entry palette, four bytes per entry in bitmap order blue, green, red, reserved;
    // indices 128 to 255 repeat the textures of 0 to 127.
    std::vector<uint8_t> colours(256 * 4, 0);
    for (int index = 0; index < 256; ++index) {
        const std::string name = textures.GetName(index % 128);
        // The material is the texture name up to its first '-': "Tunnel-Smooth" looks up "Tunnel";
        // a name without '-' is looked up whole.
        const int material = materials.GetIndex(name.substr(0, name.find('-')));
        uint8_t* entry = &colours[static_cast<size_t>(index) * 4];
        // Index 0 gets a fixed colour, blue 255 with green and red 100, whatever texture name it
        // has.
        if (index == 0) { // the sky
            entry[0] = 255;
            entry[1] = entry[2] = 100;
        } else if (material >= 0) {
            const auto& colour = materials[material].Color;
            // The material colour is stored as red, green, blue, so it is reversed into the
            // bitmap's blue, green, red order.
            entry[0] = static_cast<uint8_t>(colour[2]);
            entry[1] = static_cast<uint8_t>(colour[1]);
            entry[2] = static_cast<uint8_t>(colour[0]);
        } else {
            // Textures with no matching material become a grey whose level is the index within 0
            // to 127.
            entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(index % 128);
        }
    }
    bmp = canvas.ToBmp();
    // 14 bytes of file header plus 40 bytes of info header; overwriting from here relies on ToBmp
    // producing an 8-bit bitmap whose 256-entry palette directly follows those two headers.
    constexpr size_t kPaletteOffset = 14 + 40;
    std::copy(colours.begin(), colours.end(), bmp.begin() + kPaletteOffset);
    return true;
}

// Builds all entries of one round; on failure it returns false with `error` set and `entries`
// holding what was added so far.
bool RoundEntries(const std::string& gameDir, const RoundSpec& spec,
                  std::vector<DemoEntry>& entries, std::string& error) {
    Q7Scenario scenario;
    scenario.Default();
    // The title is set before Configure, so a Configure function may still change it.
    SetFieldText(scenario.Title, Utf8ToLatin1(spec.German));
    spec.Configure(scenario);
    // The goal fields hold what the engine checks for the round's goal, as the game rules page
    // writes them: a round saved from its options unchanged keeps them.
    TranslateGoal(scenario, {scenario.Mode, scenario.CooperativeGoal, scenario.ValueGain});
    // Binary specs store the record as it is; the others store it as text, given a freshly
    // defaulted record next to the configured one.
    if (spec.Binary) {
        entries.push_back(FileEntry(std::string(kScenarioBinaryEntry), RecordBytes(scenario)));
    } else {
        Q7Scenario defaults;
        defaults.Default();
        entries.push_back(FileEntry(std::string(kScenarioTextEntry),
                                    Bytes(RecordToText(ScenarioNameTable(), scenario, defaults))));
    }
    // Titles is false only for the round that is stored as its bare record.
    if (spec.Titles)
        entries.push_back(TitleEntry(spec.German, spec.English));
    if (!spec.Text.German.empty())
        entries.push_back(FileEntry("DescDE.rtf", Rtf(spec.German, spec.Text.German)));
    if (!spec.Text.English.empty())
        entries.push_back(FileEntry("DescUS.rtf", Rtf(spec.English, spec.Text.English)));
    // Rounds without a Scene get no Title.bmp.
    if (spec.Picture)
        entries.push_back(FileEntry("Title.bmp", TitlePicture(*spec.Picture)));
    // The map is built from the final scenario, so it sees the map size and layers that Configure
    // set.
    if (spec.StaticMap) {
        std::vector<uint8_t> map;
        if (!StaticMap(gameDir, scenario, map, error))
            return false;
        entries.push_back(FileEntry("Landscape.bmp", std::move(map)));
    }
    return true;
}

// The single rounds in the round folder.
std::vector<RoundSpec> SingleRounds() {
    // Each round uses its own scene seed from 21 to 31 and its own scene, so every single round's
    // title picture differs.
    return {
        {"Erste Schritte.q7s",
         "Erste Schritte",
         "First Steps",
         {"Willkommen im Land der Brixos! Deine Mannschaft soll sich hier **eine Hütte** bauen "
          "und das Graben lernen.\nKein Ziel, keine Eile: probiere einfach alles aus. "
          "//Tipp:// Holz gibt es im Wald östlich der Hütte.",
          "Welcome to the land of the Brixos! Your crew builds **a hut** and learns to dig.\n"
          "No goal, no hurry: just try everything. //Hint:// there is wood in the forest east "
          "of the hut."},
         Scene{Ramp::Sky, Ramp::Leaf, 72, Sun | Trees | Huts, 21, 2},
         [](Q7Scenario& s) {
             s.Icon = 2;
             BasicEquipment(s, 3, 50);
             SetIds(s.Vegetation, {{obj::Oak, 3}, {obj::Pine, 2}});
             SetValue(s.VegetationLevel, 70, 10);
             SetIds(s.Animal, {{obj::Finch, 3}});
             SetValue(s.MapWidth, 90, 0);
             SetValue(s.Amplitude, 20, 5);
         }},
        {"Goldrausch.q7s",
         "Goldrausch",
         "Gold Rush",
         {"Tief unter den Hügeln glänzt es: **Gold**! Grabe es aus und bringe es in deine "
          "Hütte.\nDie Runde ist gewonnen, wenn kein Gold mehr in der Erde liegt. Achtung, "
          "ganz unten wird es //heiß//.",
          "Deep under the hills something glitters: **gold**! Dig it up and bring it home.\n"
          "The round is won when no gold is left in the earth. Careful, it gets //hot// at "
          "the bottom."},
         Scene{Ramp::Sky, Ramp::Moss, 60, Sun | Nuggets | Huts, 22, 3},
         [](Q7Scenario& s) {
             s.Icon = 5;
             s.CooperativeGoal = 1;
             BasicEquipment(s, 4, 80);
             SetIds(s.InEarth, {{obj::Gold, 6}, {obj::Stone, 2}, {obj::Ore, 1}});
             SetValue(s.InEarthLevel, 70, 10);
             // Layers are counted by name rather than by object ID.
             s.Layers.SetCount("Gold", 5);
             s.Layers.SetCount("Rock", 3);
             SetValue(s.MapHeight, 80, 10);
             SetValue(s.Amplitude, 45, 10);
             SetValue(s.Period, 30, 5);
         }},
        {"Monsterjagd.q7s",
         "Monsterjagd",
         "Monster Hunt",
         {"In den Höhlen hausen **Monster**, die nachts die Felder plündern.\nJage alle "
          "Monster, bevor sie deine Brixos erwischen. Türme geben dir einen Vorteil.",
          "**Monsters** live in the caves and raid the fields at night.\nHunt them all before "
          "they catch your Brixos. Towers give you an edge."},
         Scene{Ramp::Slate, Ramp::Moss, 74, Moon | Beast | Trees, 23, 2},
         [](Q7Scenario& s) {
             s.Icon = 9;
             s.CooperativeGoal = 2;
             BasicEquipment(s, 5, 120);
             SetIds(s.Animal, {{obj::Monster, 3}});
             SetIds(s.Nest, {{obj::MonsterEgg, 1}});
             SetIds(s.Vegetation, {{obj::Pine, 3}});
             SetValue(s.Rain, 30, 10);
             SetValue(s.Lightning, 20, 10);
             SetValue(s.Phase, 20, 10);
         }},
        {"Siedler am Fluss.q7s",
         "Siedler am Fluss",
         "Settlers by the River",
         {"Ein breiter Fluss, fruchtbares Land: der richtige Ort für eine **Siedlung**.\nBaue "
          "und handle, bis deine Siedlung 2000 Punkte wert ist.",
          "A wide river and fertile land: the right place for a **settlement**.\nBuild and "
          "trade until your settlement is worth 2000 points."},
         Scene{Ramp::Sky, Ramp::Leaf, 66, Sun | Lake | Huts | Trees, 24, 3},
         [](Q7Scenario& s) {
             s.Icon = 12;
             s.CooperativeGoal = 3;
             s.ValueGain = 2000;
             BasicEquipment(s, 4, 100);
             // Only player 0 gets the mine cart; the other players keep the basic equipment.
             SetIds(s.Players[0].Vehicles, {{obj::Cart, 1}});
             SetValue(s.LiquidLevel, 45, 5);
             SetValue(s.Amplitude, 10, 5);
             SetValue(s.MapWidth, 140, 20);
             SetIds(s.Vegetation, {{obj::Pine, 4}});
             SetValue(s.YearSpeed, 60, 0);
         }},
        {"Die Festung.q7s",
         "Die Festung",
         "The Fortress",
         {"Auf dem Felsen steht eine alte **Festung**. Baue drei Wachtürme und räume alle "
          "Felsbrocken aus dem Tal.\nDas ist ein //erweitertes// Ziel: genau lesen lohnt sich.",
          "An old **fortress** stands on the rock. Build three watchtowers and clear all rocks "
          "from the valley.\nThis is an //extended// goal: read carefully."},
         Scene{Ramp::Sky, Ramp::Stone, 80, Sun | Castle, 25, 1},
         [](Q7Scenario& s) {
             s.Icon = 14;
             s.CooperativeGoal = 4;
             BasicEquipment(s, 4, 150);
             SetIds(s.CreateObjects, {{obj::Tower, 3}});
             // The stone entry goes into the objects to clear with a count of 0.
             SetIds(s.ClearObjects, {{obj::Stone, 0}});
             s.StructNeedMaterial = 1;
             SetValue(s.Amplitude, 60, 10);
             SetValue(s.Random, 30, 10);
         }},
        {"Duell im Tal.q7s",
         "Duell im Tal",
         "Duel in the Valley",
         {"Zwei Stämme, ein Tal. Wer zuerst seinen **Anführer** verliert, hat verloren.\n"
          "Eine Melee-Runde für zwei Spieler.",
          "Two tribes, one valley. Whoever loses their **captain** first loses.\nA melee round "
          "for two players."},
         Scene{Ramp::Fire, Ramp::Earth, 76, Sun | Swords, 26, 2},
         [](Q7Scenario& s) {
             s.Icon = 20;
             s.Mode = 1;
             s.MaxPlayer = 2;
             s.Elimination = 0;
             s.EnableRemoveFlag = 1;
             s.RoundOptions = 0;
             BasicEquipment(s, 5, 100);
             // The two start positions lie far apart along the map's width.
             s.Players[0].Position = {20, 40};
             s.Players[1].Position = {180, 40};
             s.MapPlayerExtend = 1;
             SetValue(s.MapWidth, 100, 0);
         },
         "Kunibert"},
        {"Bündnis der Vier.q7s",
         "Bündnis der Vier",
         "Alliance of Four",
         {"Vier Spieler, zwei Bündnisse: verteidigt eure **Flaggen**!\nEine "
          "Melee-Teamwork-Runde für drei oder vier Spieler.",
          "Four players, two alliances: defend your **flags**!\nA melee teamwork round for "
          "three or four players."},
         Scene{Ramp::Sky, Ramp::Leaf, 70, Sun | Castle | Swords, 27, 4},
         [](Q7Scenario& s) {
             s.Icon = 21;
             s.Mode = 2;
             s.Elimination = 2;
             s.EnableSurrender = 0;
             BasicEquipment(s, 6, 200);
             SetValue(s.MapWidth, 200, 20);
             SetValue(s.MapHeight, 70, 0);
             SetValue(s.Wind, -20, 40);
         },
         "Mathilda"},
        {"Felsenkessel.q7s",
         "Felsenkessel",
         "Rock Basin",
         {"Ein Kessel aus Fels, von Hand gezeichnet: diese Runde hat eine **statische Karte**."
          "\nIn der Tiefe liegt eine Höhle. Vorsicht vor Erdbeben!",
          "A basin of rock, drawn by hand: this round has a **static map**.\nThere is a cave "
          "deep down. Beware of earthquakes!"},
         Scene{Ramp::Fire, Ramp::Stone, 58, Sun | Cave, 28, 1},
         [](Q7Scenario& s) {
             // After the lambda this spec repeats the default maker, keeps the text form and
             // titles, and turns StaticMap on, so RoundEntries also writes Landscape.bmp from
             // these fixed sizes, amplitude, period and liquid level.
             s.Icon = 17;
             BasicEquipment(s, 3, 60);
             SetValue(s.MapWidth, 160, 0);
             SetValue(s.MapHeight, 80, 0);
             SetValue(s.Amplitude, 70, 0);
             SetValue(s.Period, 8, 0);
             SetValue(s.LiquidLevel, 20, 0);
             s.Layers.SetCount("Rock", 4);
             s.Layers.SetCount("Gold", 2);
             s.SkyFade = {40, 20, 60, 200, 120, 90};
             SetValue(s.Earthquake, 30, 10);
             SetValue(s.Volcano, 10, 5);
         },
         kMaker,
         false,
         true,
         true},
        {"Alte Mine.q7s",
         "Alte Mine",
         "",
         {},
         std::nullopt,
         [](Q7Scenario& s) {
             // With Binary true and Titles false, and with no English title, no description and no
             // picture, this round consists of the binary record alone.
             s.Icon = 6;
             BasicEquipment(s, 2, 30);
             SetIds(s.InEarth, {{obj::Gold, 3}, {obj::Stone, 4}});
             SetValue(s.MapHeight, 90, 0);
         },
         "Brixo-Bastler",
         true,
         false},
        {"Geheime Mission.q7s",
         "Geheime Mission",
         "Secret Mission",
         {"Eine **Mission** für Eingeweihte: Im Berg liegt ein leuchtender Kristall.\nOhne "
          "das Missionspasswort bleibt das Tor verschlossen.",
          "A **mission** for the initiated: a glowing crystal lies inside the mountain.\n"
          "Without the mission password the gate stays shut."},
         Scene{Ramp::Violet, Ramp::Stone, 64, Moon | Crystal | Cave, 29, 1},
         [](Q7Scenario& s) {
             // Binary but with titles, descriptions and picture; the mission password field is
             // filled from kDemoMissionPassword.
             s.Icon = 30;
             s.RoundOptions = 0;
             SetFieldText(s.MissionPassword, kDemoMissionPassword);
             BasicEquipment(s, 4, 40);
             SetIds(s.InEarth, {{obj::Crystal, 1}});
             SetValue(s.Meteorite, 20, 10);
             SetValue(s.MapHeight, 100, 0);
         },
         kMaker,
         true},
        {"Winterlager.q7s",
         "Winterlager",
         "Winter Camp",
         {"Der Winter kommt früh in die Berge. Baue ein **Winterlager**, bevor der Schnee die "
          "Hütten begräbt.\nGebäude können hier einschneien.",
          "Winter comes early to the mountains. Build a **winter camp** before the snow buries "
          "the huts.\nBuildings can be snowed in here."},
         Scene{Ramp::Slate, Ramp::Stone, 68, Snow | Huts | Trees, 30, 2},
         [](Q7Scenario& s) {
             s.Icon = 25;
             s.CooperativeGoal = 3;
             s.ValueGain = 800;
             s.StructSnowIn = 1;
             BasicEquipment(s, 4, 70);
             SetValue(s.Climate, 10, 5);
             SetValue(s.StartSeason, 80, 10);
             SetFieldText(s.Precipitation, "Snow");
             SetValue(s.Rain, 60, 20);
         }},
    };
}

// The round kept as an unpacked folder ("Werkstatt.q7s" is a directory).
RoundSpec WorkshopRound() {
    // WriteRounds writes this round as a plain folder instead of a group file; the English
    // description is empty, so only DescDE.rtf is written for it.
    return {"Werkstatt.q7s",
            "Werkstatt",
            "Workshop",
            {"Eine offene Runde zum Basteln: alle Dateien liegen einzeln im Ordner "
             "**Werkstatt.q7s**.",
             ""},
            Scene{Ramp::Sky, Ramp::Sand, 74, Sun | Huts, 31, 1},
            [](Q7Scenario& s) {
                s.Icon = 3;
                BasicEquipment(s, 2, 250);
                // The workshop is added for player 0 only, after the shared equipment.
                SetIds(s.Players[0].Buildings, {{obj::Workshop, 1}});
                SetValue(s.MapWidth, 64, 0);
                SetValue(s.MapHeight, 40, 0);
            }};
}

// The file names start with a number so that the rounds sort in playing order.
std::vector<RoundSpec> CampaignRounds() {
    return {
        {"1 Ankunft.q7s",
         "Ankunft",
         "Arrival",
         {"Die Reise ist zu Ende. Schlage dein **Lager** auf.", "The journey is over. Make "
                                                                "**camp**."},
         Scene{Ramp::Sky, Ramp::Leaf, 72, Sun | Trees, 41, 3},
         [](Q7Scenario& s) {
             s.Icon = 4;
             BasicEquipment(s, 3, 40);
         }},
        {"2 Der Pass.q7s",
         "Der Pass",
         "The Pass",
         {"Über den **Pass** führt der einzige Weg. Räume die Felsen weg.",
          "The only way leads over the **pass**. Clear away the rocks."},
         Scene{Ramp::Sky, Ramp::Stone, 82, Snow, 42, 2},
         [](Q7Scenario& s) {
             s.Icon = 7;
             s.CooperativeGoal = 4;
             BasicEquipment(s, 4, 60);
             SetIds(s.ClearObjects, {{obj::Stone, 0}});
             SetValue(s.Amplitude, 80, 10);
         }},
        {"3 Die Burg.q7s",
         "Die Burg",
         "The Castle",
         {"Am Ziel: die **Burg** der Ahnen. Vertreibe die Monster.",
          "The goal: the ancestors' **castle**. Drive out the monsters."},
         Scene{Ramp::Fire, Ramp::Moss, 78, Sun | Castle | Beast, 43, 1},
         [](Q7Scenario& s) {
             s.Icon = 8;
             s.CooperativeGoal = 2;
             BasicEquipment(s, 5, 90);
             SetIds(s.Animal, {{obj::Monster, 5}});
         }},
    };
}

std::vector<RoundSpec> IslandRounds() {
    return {
        {"Lagune.q7s",
         "Lagune",
         "Lagoon",
         {"Ruhiges Wasser, weißer Sand, **Fische**.", "Calm water, white sand, **fish**."},
         Scene{Ramp::Sky, Ramp::Sand, 64, Sun | Lake | Trees, 51, 2},
         [](Q7Scenario& s) {
             s.Icon = 10;
             BasicEquipment(s, 3, 50);
             SetValue(s.LiquidLevel, 60, 0);
             SetIds(s.Animal, {{obj::Carp, 4}});
             // Only player 0 gets a boat.
             SetIds(s.Players[0].Vehicles, {{obj::Boat, 1}});
             s.LeftOpen = 1;
             s.RightOpen = 1;
         }},
        // A round of a user abroad: only an English description.
        {"Vulkaninsel.q7s",
         "Vulkaninsel",
         "Volcano Island",
         {"", "The island's **volcano** is waking up. Get your crew to safety in time!"},
         Scene{Ramp::Fire, Ramp::Stone, 76, Volcano, 52, 1},
         [](Q7Scenario& s) {
             s.Icon = 11;
             BasicEquipment(s, 3, 50);
             SetValue(s.Volcano, 60, 20);
             SetValue(s.LiquidLevel, 30, 0);
             // The liquid field is given as text, not as an object ID.
             SetFieldText(s.Liquid, "Lava");
         },
         "Islander"},
    };
}

// Both rounds set Replay and are placed in the folder of recorded rounds.
std::vector<RoundSpec> DemoRounds() {
    return {
        {"melee.q7s",
         "Melee-Vorführung",
         "Melee Demo",
         {"Eine aufgezeichnete **Melee-Runde** zum Zuschauen.", "A recorded **melee round** "
                                                                "to watch."},
         Scene{Ramp::Fire, Ramp::Earth, 74, Sun | Swords, 61, 2},
         [](Q7Scenario& s) {
             s.Icon = 20;
             s.Mode = 1;
             s.Replay = 1;
             s.MaxPlayer = 2;
             s.RoundOptions = 0;
             BasicEquipment(s, 4, 100);
         }},
        {"settle.q7s",
         "Siedlungs-Vorführung",
         "Settlement Demo",
         {"Eine aufgezeichnete **Siedlungsrunde** zum Zuschauen.", "A recorded **settlement "
                                                                   "round** to watch."},
         Scene{Ramp::Sky, Ramp::Leaf, 70, Sun | Huts | Lake, 62, 3},
         [](Q7Scenario& s) {
             s.Icon = 12;
             s.Replay = 1;
             s.CooperativeGoal = 3;
             s.ValueGain = 1000;
             s.RoundOptions = 0;
             BasicEquipment(s, 4, 100);
         }},
    };
}

// A round folder: its titles, description, picture and rounds. `Packed` rounds become child
// groups (group files in an unpacked folder); the others sub-folders.
struct FolderSpec {
    std::string_view FileName;
    std::string_view German;
    std::string_view English;
    Description Text;
    Scene Picture;
    // Written in this order after the folder's own title, description and picture.
    std::vector<RoundSpec> Rounds;
    // A round whose FileName is listed here becomes a plain sub-folder; all others become group
    // files written under their spec's Maker.
    std::set<std::string_view> UnpackedRounds;
};

// The folder's title and picture are always written, its descriptions only where not empty; the
// first round that fails stops the function with `error` set.
bool FolderEntries(const std::string& gameDir, const FolderSpec& folder,
                   std::vector<DemoEntry>& entries, std::string& error) {
    entries.push_back(TitleEntry(folder.German, folder.English));
    if (!folder.Text.German.empty())
        entries.push_back(FileEntry("DescDE.rtf", Rtf(folder.German, folder.Text.German)));
    if (!folder.Text.English.empty())
        entries.push_back(FileEntry("DescUS.rtf", Rtf(folder.English, folder.Text.English)));
    entries.push_back(FileEntry("Title.bmp", TitlePicture(folder.Picture)));
    for (const RoundSpec& round : folder.Rounds) {
        std::vector<DemoEntry> children;
        // gameDir is needed only by rounds with a static map; BigRound never sets StaticMap, so
        // the big library's output folder needs no Material.q7g.
        if (!RoundEntries(gameDir, round, children, error))
            return false;
        const std::string name(round.FileName);
        entries.push_back(folder.UnpackedRounds.contains(round.FileName)
                              ? FolderEntry(name, std::move(children))
                              : GroupEntry(name, std::move(children), std::string(round.Maker)));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The big round library: many generated rounds and folders for measuring the catalogue.

constexpr int kBigFolders = 20;
// 20 folders of 50 rounds plus 200 loose rounds give 1200 rounds, numbered 1 to 1200 in that
// order.
constexpr int kBigRoundsPerFolder = 50;
constexpr int kBigLooseRounds = 200;
// Folders 4, 8, 12, 16 and 20 (f = 3, 7, 11, 15, 19) are written as directories, the other 15 as
// group files.
constexpr int kBigUnpackedFolderEvery = 4; // every fourth folder is a directory on disk

// Keeps the generated texts that the round and folder descriptions point into.
class TextStore {
public:
    // Returns a view into the stored copy; std::deque::push_back never moves the strings already
    // stored, so every view returned stays valid as long as the store lives, and every spec made
    // from it must not outlive the store.
    std::string_view Keep(std::string text) {
        texts_.push_back(std::move(text));
        return texts_.back();
    }

private:
    std::deque<std::string> texts_;
};

struct WordPair {
    std::string_view German;
    std::string_view English;
};

// Place words indexed by (number / 7) % 12, so the place changes every seven rounds.
constexpr std::array<WordPair, 12> kBigPlaces{{{"Tal", "Valley"},
                                               {"Hügel", "Hill"},
                                               {"Insel", "Island"},
                                               {"Schlucht", "Gorge"},
                                               {"Wald", "Forest"},
                                               {"Mine", "Mine"},
                                               {"Küste", "Coast"},
                                               {"Festung", "Fortress"},
                                               {"Sumpf", "Marsh"},
                                               {"Höhle", "Cave"},
                                               {"Ebene", "Plain"},
                                               {"Gipfel", "Peak"}}};
// Mood words indexed by number % 10.
constexpr std::array<WordPair, 10> kBigMoods{{{"Goldenes", "Golden"},
                                              {"Stilles", "Silent"},
                                              {"Wildes", "Wild"},
                                              {"Verlorenes", "Lost"},
                                              {"Eisiges", "Icy"},
                                              {"Heißes", "Hot"},
                                              {"Dunkles", "Dark"},
                                              {"Grünes", "Green"},
                                              {"Altes", "Old"},
                                              {"Neues", "New"}}};
// Maker names cycled by round number, so packed rounds of the big library are written under four
// different makers.
constexpr std::array<std::string_view, 4> kBigMakers{"Tarnhill Works", "Kunibert", "Mathilda",
                                                     "Islander"};
// Sky and ground ramps are picked by number % 5 and (number / 5) % 5.
constexpr std::array<Ramp, 5> kBigSkies{Ramp::Sky, Ramp::Fire, Ramp::Slate, Ramp::Violet,
                                        Ramp::Water};
constexpr std::array<Ramp, 5> kBigGrounds{Ramp::Leaf, Ramp::Moss, Ramp::Sand, Ramp::Stone,
                                          Ramp::Earth};

// Pads with zeros to four digits: 7 becomes "0007", while 12345 keeps all five digits.
std::string Numbered(int number) {
    std::string text = std::to_string(number);
    return std::string(4 - std::min<size_t>(text.size(), 4), '0') + text;
}

// Example for number 27: sky Slate, ground Leaf, horizon 62, features Moon (bit 1) and Lake (bit
// 2), seed 1027 and four crew figures; when both bit numbers are equal the scene has only one
// feature, as for number 14.
Scene BigScene(int number) {
    return Scene{kBigSkies[static_cast<size_t>(number) % kBigSkies.size()],
                 kBigGrounds[static_cast<size_t>(number / 5) % kBigGrounds.size()],
                 60 + number % 25,
                 (1u << (number % 13)) | (1u << ((number / 13) % 13)),
                 static_cast<uint32_t>(1000 + number),
                 1 + number % 4};
}

// Example for number 1: mood "Stilles"/"Silent" and place "Tal"/"Valley" give the titles "Stilles
// Tal 0001" and "Silent Valley 0001" and the file name "Big0001.q7s".
RoundSpec BigRound(int number, TextStore& texts) {
    const WordPair& mood = kBigMoods[static_cast<size_t>(number) % kBigMoods.size()];
    const WordPair& place = kBigPlaces[static_cast<size_t>(number / 7) % kBigPlaces.size()];
    const std::string suffix = " " + Numbered(number);
    const std::string_view german =
        texts.Keep(std::string(mood.German) + " " + std::string(place.German) + suffix);
    const std::string_view english =
        texts.Keep(std::string(mood.English) + " " + std::string(place.English) + suffix);
    const Description text{
        texts.Keep("Runde " + std::to_string(number) + " der großen Bibliothek: ein **" +
                   std::string(place.German) + "** voller Aufgaben.\nBaue, grabe und " +
                   "handle, bis die Siedlung //blüht//. Jede Runde hat ihr eigenes Bild."),
        texts.Keep("Round " + std::to_string(number) + " of the big library: a **" +
                   std::string(place.English) + "** full of tasks.\nBuild, dig and trade " +
                   "until the settlement //thrives//. Every round has its own picture.")};
    // Every string the spec points to, file name included, is kept in `texts`, so the returned
    // spec is only valid while that store lives.
    return {texts.Keep("Big" + Numbered(number) + ".q7s"),
            german,
            english,
            text,
            BigScene(number),
            [number](Q7Scenario& s) {
                // The lambda captures `number` by value, so it still works after BigRound returns:
                // icons 2 to 31, goals 0 to 3, RoundOptions 0 for multiples of 3, 2 to 6 crew and
                // 50 to 149 wealth.
                s.Icon = 2 + number % 30;
                s.CooperativeGoal = number % 4;
                s.RoundOptions = number % 3 != 0 ? 1 : 0;
                BasicEquipment(s, 2 + number % 5, 50 + number % 100);
            },
            kBigMakers[static_cast<size_t>(number) % kBigMakers.size()]};
}

} // namespace

// The header lines and the section markers are part of the written file; the text is converted to
// Latin-1 as a whole, so names such as those with umlauts take one byte per character.
bool WriteNamesFile(const std::string& gameDir, std::string& error) {
    std::string text = "# Brixo 4 - Namen für neue Brixos\r\n"
                       "# Eine Zeile je Name. Leere Zeilen und Zeilen, die mit # oder einem "
                       "Leerzeichen beginnen, werden übersprungen.\r\n\r\n";
    const std::vector<std::string> names = CrewNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // A marker line precedes every hundred names, so the 320 names carry four markers, "# Teil
        // 1" to "# Teil 4".
        if (i % 100 == 0)
            text += "# Teil " + std::to_string(i / 100 + 1) + "\r\n";
        text += names[i] + "\r\n";
    }
    return WriteDemoFile(JoinPath(gameDir, kNamesFile), Latin1Bytes(text), error);
}

bool WritePlayers(const std::string& gameDir, std::string& error) {
    Q7DefList definitions;
    // The object library must have been written first; whether loading succeeded is judged only by
    // the Brixo check below.
    definitions.LoadFile(JoinPath(gameDir, "Objects.q7g"), 0, "DE");
    if (!definitions.GetDef(IdFromText(obj::Brixo))) {
        error = "Objects.q7g holds no definition " + std::string(obj::Brixo);
        return false;
    }
    // Built once and shared by all players and crews, so every record sees the same rank lists.
    const RankLists ranks;
    const std::string namesFile = JoinPath(gameDir, kNamesFile);
    // Each player file is named after the player plus kPlayerFileExtension; the first failing
    // player stops the loop, and files already written stay on disk.
    for (const PlayerSpec& spec : Players())
        if (!WritePlayerFile(
                JoinPath(gameDir, std::string(spec.Name) + std::string(kPlayerFileExtension)),
                PlayerEntries(spec, definitions, namesFile, ranks), error))
            return false;
    return true;
}

// Writes the single rounds, then the workshop folder, then the campaign and demo folders as group
// files, then the island folder as a directory; a round with a static map needs Material.q7g to be
// written beforehand.
bool WriteRounds(const std::string& gameDir, std::string& error) {
    for (const RoundSpec& round : SingleRounds()) {
        std::vector<DemoEntry> entries;
        if (!RoundEntries(gameDir, round, entries, error) ||
            !WriteGroupFile(JoinPath(gameDir, round.FileName), entries, round.Maker, error))
            return false;
    }
    std::vector<DemoEntry> workshop;
    // WorkshopRound is called a second time only for its file name, which is the same on each
    // call.
    if (!RoundEntries(gameDir, WorkshopRound(), workshop, error) ||
        !WriteFolder(JoinPath(gameDir, WorkshopRound().FileName), workshop, error))
        return false;

    const FolderSpec campaign{
        "Feldzug.q7f",
        "Der Feldzug",
        "The Campaign",
        {"Drei Runden, eine Reise: von der **Ankunft** über den **Pass** bis zur **Burg** der "
         "Ahnen.\nSpiele die Runden der Reihe nach.",
         "Three rounds, one journey: from the **arrival** over the **pass** to the ancestors' "
         "**castle**.\nPlay the rounds in order."},
        Scene{Ramp::Sky, Ramp::Moss, 76, Sun | Castle | Trees, 40, 3},
        CampaignRounds(),
        {}};
    const FolderSpec islands{
        "Inselwelt.q7f",
        "Inselwelt",
        "Island World",
        {"Runden auf den Inseln im **Südmeer**. Dieser Ordner liegt ungepackt auf der Platte.", ""},
        Scene{Ramp::Sky, Ramp::Sand, 66, Sun | Lake, 50, 1},
        IslandRounds(),
        {"Vulkaninsel.q7s"}};
    const FolderSpec demos{"demos.q7f",
                           "Vorführungen",
                           "Demos",
                           {"Aufgezeichnete Runden zum Zuschauen.", "Recorded rounds to watch."},
                           Scene{Ramp::Sky, Ramp::Leaf, 72, Sun | Swords | Huts, 60, 2},
                           DemoRounds(),
                           {}};
    // The campaign and the demos are written as group files under kMaker.
    for (const FolderSpec* folder : {&campaign, &demos}) {
        std::vector<DemoEntry> entries;
        if (!FolderEntries(gameDir, *folder, entries, error) ||
            !WriteGroupFile(JoinPath(gameDir, folder->FileName), entries, kMaker, error))
            return false;
    }
    std::vector<DemoEntry> islandEntries;
    return FolderEntries(gameDir, islands, islandEntries, error) &&
           WriteFolder(JoinPath(gameDir, islands.FileName), islandEntries, error);
}

bool WriteBigRoundLibrary(const std::string& folder, std::string& error) {
    // Lives for the whole function, so every view kept in the folder and round specs stays valid
    // until all files are written.
    TextStore texts;
    // Keeps counting across folders and loose rounds, so the loose rounds are numbers 1001 to 1200
    // and no file name repeats.
    int number = 0;
    for (int f = 0; f < kBigFolders; ++f) {
        std::vector<RoundSpec> rounds;
        for (int r = 0; r < kBigRoundsPerFolder; ++r)
            rounds.push_back(BigRound(++number, texts));
        // Places cycle over the folder index, so folders 13 to 20 reuse the places of folders 1 to
        // 8 under new numbers.
        const WordPair& place = kBigPlaces[static_cast<size_t>(f) % kBigPlaces.size()];
        // The folder picture uses numbers from 5000 up, so its seed (6000 and up) never equals
        // that of a round, whose seeds run from 1001 to 2200.
        const FolderSpec spec{
            texts.Keep("Sammlung" + Numbered(f + 1) + ".q7f"),
            texts.Keep("Sammlung " + std::to_string(f + 1) + ": " + std::string(place.German)),
            texts.Keep("Collection " + std::to_string(f + 1) + ": " + std::string(place.English)),
            {texts.Keep("Fünfzig Runden rund um " + std::string(place.German) + "."),
             texts.Keep("Fifty rounds around the " + std::string(place.English) + ".")},
            BigScene(5000 + f),
            std::move(rounds),
            {}};
        std::vector<DemoEntry> entries;
        const std::string path = JoinPath(folder, spec.FileName);
        if (!FolderEntries(folder, spec, entries, error) ||
            !(f % kBigUnpackedFolderEvery == kBigUnpackedFolderEvery - 1
                  ? WriteFolder(path, entries, error)
                  : WriteGroupFile(path, entries, kMaker, error)))
            return false;
    }
    // Loose rounds are written straight into `folder`, each as a group file under its own maker.
    for (int r = 0; r < kBigLooseRounds; ++r) {
        const RoundSpec round = BigRound(++number, texts);
        std::vector<DemoEntry> entries;
        if (!RoundEntries(folder, round, entries, error) ||
            !WriteGroupFile(JoinPath(folder, round.FileName), entries, round.Maker, error))
            return false;
    }
    return true;
}

} // namespace brixo

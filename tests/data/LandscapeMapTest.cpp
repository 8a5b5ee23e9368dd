// Tests of the landscape map generator and of the map's BMP form.
#include "LandscapeMap.h"

#include "GroupBytes.h"
#include "MapBitmap.h"
#include "Material.h"
#include "Q7Group.h"
#include "Q7Scenario.h"
#include "TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace brixo {
namespace {

using test::Bytes;
using test::TempDir;

constexpr int kEarth = 1 + LandscapeMap::kTextureOffset; // "Earth-Smooth" is texture 1
constexpr int kWater = 2;
constexpr int kMaxPitch = 252;
constexpr int kMaxHeight = 250;

// A landscape with a flat surface (no amplitude, no randomness) and no liquid.
Q7Scenario FlatLandscape(int width, int height) {
    Q7Scenario scenario;
    scenario.Default();
    scenario.MapWidth.Std = width;
    scenario.MapHeight.Std = height;
    return scenario;
}

RandomSource Constant(int value) {
    return [value] { return value; };
}

class LandscapeMapTest : public ::testing::Test {
protected:
    LandscapeMapTest() {
        test::writeFile(dir.path("TexMap.txt"),
                        "1=Earth-Smooth\r\n2=Water-Smooth\r\n3=Lava-Rough\r\n5=Gold-Rough\r\n");
        Q7Group group;
        EXPECT_TRUE(group.Open(dir.root()));
        EXPECT_EQ(textures.Load(group, "TexMap.txt"), 4);
    }

    bool Create(const Q7Scenario& landscape, const RandomSource& random, bool withLayers = false,
                int players = 1) {
        return map.Create(buffer, kMaxPitch, landscape, textures, withLayers, players, random);
    }

    // Every pixel of the map, row by row.
    std::vector<int> Pixels() const {
        std::vector<int> pixels;
        for (int y = 0; y < map.Height(); ++y)
            for (int x = 0; x < map.Width(); ++x)
                pixels.push_back(map.GetPix(x, y));
        return pixels;
    }

    TempDir dir;
    TextureMap textures;
    std::vector<uint8_t> buffer = std::vector<uint8_t>(kMaxPitch * kMaxHeight, 0xAA);
    LandscapeMap map;
};

TEST_F(LandscapeMapTest, FlatSurfaceLiesAtHalfWithEarthBelow) {
    ASSERT_TRUE(Create(FlatLandscape(100, 40), SeededRandom(7)));
    ASSERT_EQ(map.Width(), 100);
    ASSERT_EQ(map.Height(), 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(map.GetPix(x, y), y < 20 ? 0 : kEarth) << x << "," << y;
            ASSERT_EQ(buffer[y * kMaxPitch + x], map.GetPix(x, y));
        }
        EXPECT_EQ(buffer[y * kMaxPitch + 150], 0) << "the whole pitch of a row is cleared";
    }
    EXPECT_EQ(buffer[40 * kMaxPitch], 0xAA) << "rows below the map stay untouched";
}

TEST_F(LandscapeMapTest, LiquidFillsEmptyPixelsFromItsLevelDown) {
    struct Case {
        int level;
        int firstLiquidRow; // the surface is at row 20
    };
    for (const Case c : {Case{0, 20}, Case{75, 10}, Case{100, 0}}) {
        SCOPED_TRACE(c.level);
        Q7Scenario landscape = FlatLandscape(100, 40);
        landscape.LiquidLevel.Std = c.level;
        ASSERT_TRUE(Create(landscape, SeededRandom(3)));
        for (int y = 0; y < 40; ++y) {
            const int expected = y >= 20 ? kEarth : y >= c.firstLiquidRow ? kWater : 0;
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(map.GetPix(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(LandscapeMapTest, LiquidTextureIsSmoothUnlessNamed) {
    struct Case {
        const char* liquid;
        int colour;
    };
    for (const Case c : {Case{"Water", kWater}, Case{"Lava-Rough", 3}, Case{"Acid", 4}}) {
        SCOPED_TRACE(c.liquid);
        Q7Scenario landscape = FlatLandscape(100, 40);
        std::strcpy(landscape.Liquid.data(), c.liquid);
        landscape.LiquidLevel.Std = 100;
        ASSERT_TRUE(Create(landscape, SeededRandom(3)));
        EXPECT_EQ(map.GetPix(0, 0), c.colour);
    }
    // A texture missing from the map gets the smallest free index from 1 up.
    EXPECT_EQ(textures.GetName(4), "Acid-Smooth");
    EXPECT_EQ(textures.GetIndex("Lava-Rough-Smooth", false), 0);
}

TEST_F(LandscapeMapTest, WidthGrowsWithThePlayersWhenExtended) {
    struct Case {
        bool extend;
        int players;
        int width;
    };
    for (const Case c : {Case{false, 3, 80}, Case{true, 0, 80}, Case{true, 1, 80},
                         Case{true, 3, 240}, Case{true, 4, 250}, Case{true, 9, 250}}) {
        SCOPED_TRACE(testing::Message() << c.extend << " " << c.players);
        Q7Scenario landscape = FlatLandscape(80, 50);
        landscape.MapPlayerExtend = c.extend;
        ASSERT_TRUE(Create(landscape, SeededRandom(1), false, c.players));
        EXPECT_EQ(map.Width(), c.width);
        EXPECT_EQ(map.GetPix(c.width - 1, 49), kEarth);
    }
}

// The first earth row of each column, from the top.
std::vector<int> Surface(const LandscapeMap& map) {
    std::vector<int> rows;
    for (int x = 0; x < map.Width(); ++x) {
        int y = 0;
        while (y < map.Height() && map.GetPix(x, y) != kEarth)
            ++y;
        rows.push_back(y);
    }
    return rows;
}

// Without randomness the surface is the sine wave: amplitude in percent of three quarters of half
// the smaller side, phase in hundredths of a turn, period in tenths of a wave over the width
// (times the players when the width grows with them).
TEST_F(LandscapeMapTest, SurfaceFollowsTheWave) {
    struct Case {
        bool extend;
        int players;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.players);
        Q7Scenario landscape = FlatLandscape(100, 100);
        landscape.Amplitude.Std = 80;
        landscape.Phase.Std = 10;
        landscape.Period.Std = 25;
        landscape.MapPlayerExtend = c.extend;
        ASSERT_TRUE(Create(landscape, SeededRandom(5), false, c.players));
        const int width = 100 * c.players;
        ASSERT_EQ(map.Width(), width);
        const std::vector<int> surface = Surface(map);
        for (int x = 0; x < width; ++x) {
            const double turn =
                2 * 3.14159265358979 * (10 / 100.0 + 25.0 * c.players * x / width / 10);
            const int expected = 50 + static_cast<int>(80 * std::sin(turn) * 0.01 * 37);
            ASSERT_EQ(surface[x], expected) << x;
        }
    }
}

TEST_F(LandscapeMapTest, RandomSurfaceStaysWithinTheAmplitude) {
    Q7Scenario landscape = FlatLandscape(250, 120);
    landscape.Random.Std = 100;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        ASSERT_TRUE(Create(landscape, SeededRandom(seed)));
        const std::vector<int> surface = Surface(map);
        const auto [low, high] = std::minmax_element(surface.begin(), surface.end());
        EXPECT_GE(*low, 60 - 45) << seed;
        EXPECT_LE(*high, 60 + 45) << seed;
        EXPECT_GT(*high - *low, 5) << seed << ": the walk should move the surface";
    }
}

// With every random number 4, each streak starts 4 pixels from the left, 9 rows below the
// surface, and takes 4 steps that stay in place, each painting x + 1..x + 4 on its row and
// x + 2..x + 5 on the row below. A 100 x 50 map gets count x 5000 / 15000 streaks per layer.
TEST_F(LandscapeMapTest, LayerStreaksFollowTheirCountAndShape) {
    constexpr int kGold = 5 + LandscapeMap::kTextureOffset;
    Q7Scenario landscape = FlatLandscape(100, 50);
    landscape.Layers.SetCount("Gold", 2);
    landscape.Layers.SetCount("Coal-Rough", 0);
    ASSERT_TRUE(Create(landscape, Constant(4), true));
    const std::vector<int> withoutStreaks = Pixels();
    EXPECT_EQ(std::count(withoutStreaks.begin(), withoutStreaks.end(), kGold), 0);
    EXPECT_EQ(textures.GetIndex("Coal-Rough", false), 4);
    EXPECT_EQ(textures.GetIndex("Coal-Rough-Rough", false), 0);

    landscape.Layers.SetCount("Gold", 3);
    ASSERT_TRUE(Create(landscape, Constant(4), true));
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool streak = (y == 34 && x >= 5 && x <= 8) || (y == 35 && x >= 6 && x <= 9);
            ASSERT_EQ(map.GetPix(x, y), streak ? kGold : y < 25 ? 0 : kEarth) << x << "," << y;
        }
    }
}

// Draws the given numbers in turn, after `skip` zeros.
RandomSource Scripted(int skip, std::vector<int> numbers) {
    return [skip, numbers, next = size_t{0}]() mutable {
        if (skip > 0) {
            --skip;
            return 0;
        }
        return next < numbers.size() ? numbers[next++] : 0;
    };
}

// A streak that eats the top of the earth moves the start of the next streak in that column
// down: each streak starts below the first earth pixel of its column as it is then.
TEST_F(LandscapeMapTest, AStreakStartsBelowTheEarthThatIsLeftInItsColumn) {
    constexpr int kGold = 5 + LandscapeMap::kTextureOffset;
    Q7Scenario landscape = FlatLandscape(100, 50);
    landscape.Layers.SetCount("Gold", 6); // 6 x 100 x 50 / 15000: two streaks
    // Before the layers: two sizes, six surface values, one per column, the liquid level.
    const int drawsBefore = 2 + 6 + 100 + 1;
    std::vector<int> numbers = {10, 0, 6}; // column 10, row 25 + 5, six steps
    for (int step = 0; step < 6; ++step)
        numbers.insert(numbers.end(), {4, 0, 0});       // straight up one row, full width
    numbers.insert(numbers.end(), {10, 0, 1, 4, 1, 0}); // column 10 again, one level step
    ASSERT_TRUE(Create(landscape, Scripted(drawsBefore, numbers), true));
    for (int y = 25; y <= 29; ++y)
        EXPECT_EQ(map.GetPix(10, y), kGold) << y;
    // Column 10 now has earth from row 30: the second streak starts at row 35, not 30.
    EXPECT_EQ(map.GetPix(10, 30), kEarth);
    EXPECT_EQ(map.GetPix(10, 35), kGold);
    EXPECT_EQ(map.GetPix(14, 35), kGold);
    EXPECT_EQ(map.GetPix(15, 36), kGold);
    EXPECT_EQ(map.GetPix(15, 35), kEarth);
}

TEST_F(LandscapeMapTest, LayerStreaksPaintOnlyEarth) {
    Q7Scenario landscape = FlatLandscape(250, 250);
    landscape.Amplitude = {40, 0, 0, 100};
    landscape.Random = {60, 0, 0, 100};
    landscape.LiquidLevel.Std = 55;
    const char* names[] = {"Gold", "Coal",  "Rock",        "Sulphur", "Crystal",
                           "Ore",  "Ashes", "Sand-Smooth", "Granite", "Water"};
    for (const char* name : names)
        landscape.Layers.SetCount(name, 40);
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TextureMap plainTextures = textures;
        ASSERT_TRUE(
            map.Create(buffer, kMaxPitch, landscape, plainTextures, false, 1, SeededRandom(seed)));
        const std::vector<int> plain = Pixels();
        ASSERT_TRUE(Create(landscape, SeededRandom(seed), true));
        const std::vector<int> layered = Pixels();
        ASSERT_EQ(plain.size(), layered.size());
        size_t changed = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] == layered[i])
                continue;
            ++changed;
            ASSERT_EQ(plain[i], kEarth) << "pixel " << i;
            ASSERT_GE(layered[i], LandscapeMap::kTextureOffset) << "pixel " << i;
        }
        EXPECT_GT(changed, 1000u);
        EXPECT_GT(std::count(plain.begin(), plain.end(), kWater), 0);
    }
}

// Counts the numbers it hands out.
RandomSource Counted(RandomSource random, int64_t& draws) {
    return [random = std::move(random), &draws]() mutable {
        ++draws;
        return random();
    };
}

// The layers draw no more streaks than a count sum of 2000 gives: later layers get what the
// earlier ones left, and negative counts draw none. Whatever counts a file holds, the map is the
// one of the counts within that limit, drawn with as many random numbers. A 150 x 100 map takes
// one streak per count.
TEST_F(LandscapeMapTest, LayerCountsBeyondTheirLimitDrawNoMore) {
    constexpr int32_t kHuge = INT32_MAX;
    const char* const names[] = {"Gold", "Coal",  "Rock", "Sulphur", "Crystal",
                                 "Ore",  "Ashes", "Sand", "Granite", "Water"};
    struct Case {
        const char* label;
        std::vector<int32_t> counts; // of the names in turn
        std::vector<int32_t> within; // counts within the limit that draw the same
    };
    const Case cases[] = {
        {"one huge layer", {kHuge}, {2000}},
        {"ten huge layers", std::vector<int32_t>(10, kHuge), {2000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"over the limit together", {1500, 1500, 7}, {1500, 500, 0}},
        {"negative counts", {-5, 3, INT32_MIN}, {0, 3, 0}},
    };
    // Each streak takes at most three numbers and three more for each of its up to 14 steps.
    constexpr int64_t kMostDrawsPerStreak = 3 + 3 * 14;
    const auto draw = [&](const std::vector<int32_t>& counts, bool withLayers, int64_t& draws) {
        Q7Scenario landscape = FlatLandscape(150, 100);
        landscape.Amplitude = {30, 0, 0, 100};
        landscape.Random = {50, 0, 0, 100};
        for (size_t i = 0; i < counts.size(); ++i)
            landscape.Layers.SetCount(names[i], counts[i]);
        draws = 0;
        EXPECT_TRUE(Create(landscape, Counted(SeededRandom(11), draws), withLayers));
        return Pixels();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int64_t plainDraws = 0, draws = 0, withinDraws = 0;
        draw(c.counts, false, plainDraws);
        const std::vector<int> pixels = draw(c.counts, true, draws);
        EXPECT_EQ(draw(c.within, true, withinDraws), pixels);
        EXPECT_EQ(withinDraws, draws);
        EXPECT_LE(draws - plainDraws, 2000 * kMostDrawsPerStreak);
    }
}

TEST_F(LandscapeMapTest, PixelsOutsideTheMapAndTheMaskAreLeftAlone) {
    ASSERT_TRUE(Create(FlatLandscape(100, 40), SeededRandom(1)));
    EXPECT_EQ(map.GetPix(-1, 30), 0);
    EXPECT_EQ(map.GetPix(100, 30), 0);
    EXPECT_EQ(map.GetPix(0, 40), 0);
    map.SetPix(100, 30, 7);
    map.SetPix(0, -1, 7);
    EXPECT_EQ(buffer[30 * kMaxPitch + 100], 0);

    map.SetMask(0);
    map.SetPix(0, 30, 7);
    map.SetPix(0, 0, 7);
    EXPECT_EQ(map.GetPix(0, 30), kEarth);
    EXPECT_EQ(map.GetPix(0, 0), 7);
    map.SetMask(LandscapeMap::kAnyPixel);
    map.SetPix(0, 30, 7);
    EXPECT_EQ(map.GetPix(0, 30), 7);
}

TEST_F(LandscapeMapTest, MapLargerThanTheBufferIsRefused) {
    const Q7Scenario landscape = FlatLandscape(100, 40);
    std::vector<uint8_t> small(100 * 40 - 1, 0xAA);
    TextureMap empty;
    EXPECT_FALSE(map.Create(small, 100, landscape, empty, true, 1, SeededRandom(1)));
    EXPECT_FALSE(map.Create(buffer, 99, landscape, empty, true, 1, SeededRandom(1)));
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](uint8_t b) { return b == 0xAA; }));
    EXPECT_TRUE(empty.Entries().empty());
    std::vector<uint8_t> exact(100 * 40, 0xAA);
    EXPECT_TRUE(map.Create(exact, 100, landscape, empty, true, 1, SeededRandom(1)));
    EXPECT_EQ(empty.GetIndex("Earth-Smooth", false), 1);
}

uint32_t Read32(const Bytes& bytes, size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           uint32_t{bytes[offset + 3]} << 24;
}

TEST(MapBitmapTest, WritesAnEightBitBottomUpBitmap) {
    const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 129};
    const TextureMap textures;
    const MaterialList materials;
    const Bytes bmp = MapToBmp(pixels, 3, 2, textures, materials);
    ASSERT_EQ(bmp.size(), 14u + 40 + 1024 + 2 * 4);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Read32(bmp, 2), bmp.size());
    EXPECT_EQ(Read32(bmp, 10), 1078u);
    EXPECT_EQ(Read32(bmp, 14), 40u);
    EXPECT_EQ(Read32(bmp, 18), 3u);
    EXPECT_EQ(Read32(bmp, 22), 2u);
    EXPECT_EQ(Read32(bmp, 26), 1u | 8u << 16); // planes, bits per pixel
    EXPECT_EQ(Read32(bmp, 30), 0u);
    EXPECT_EQ(Read32(bmp, 34), 8u);
    EXPECT_EQ(Read32(bmp, 46), 256u);
    // Colour table: blue, green, red, 0; sky first, greys without materials.
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 58), (Bytes{255, 100, 100, 0}));
    EXPECT_EQ(Bytes(bmp.begin() + 54 + 5 * 4, bmp.begin() + 58 + 5 * 4), (Bytes{5, 5, 5, 0}));
    EXPECT_EQ(Bytes(bmp.begin() + 54 + 129 * 4, bmp.begin() + 58 + 129 * 4), (Bytes{1, 1, 1, 0}));
    EXPECT_EQ(Bytes(bmp.begin() + 1078, bmp.end()), (Bytes{4, 5, 129, 0, 1, 2, 3, 0}));
}

TEST(MapBitmapTest, ReadsBackThroughTheBitmapLoader) {
    const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 129, 0, 0, 7, 8};
    const TextureMap textures;
    const MaterialList materials;
    TempDir dir;
    test::writeGroupFile(
        dir.path("Round.q7s"),
        test::GroupBytes{}.add("Landscape.bmp", MapToBmp(pixels, 5, 2, textures, materials)));
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.path("Round.q7s")));
    ASSERT_NE(group.AccessEntry("Landscape.bmp"), nullptr);
    const std::optional<IndexedBitmap> bitmap = LoadBitmapFromGroup(group);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 5);
    EXPECT_EQ(bitmap->height, 2);
    EXPECT_EQ(bitmap->pixels, pixels);
    EXPECT_EQ(bitmap->palette, BuildMapPalette(textures, materials));
}

TEST(MapBitmapTest, RefusesEmptySizesAndTooFewPixels) {
    const std::vector<uint8_t> pixels(6, 1);
    const TextureMap textures;
    const MaterialList materials;
    EXPECT_TRUE(MapToBmp(pixels, 0, 2, textures, materials).empty());
    EXPECT_TRUE(MapToBmp(pixels, 3, -2, textures, materials).empty());
    EXPECT_TRUE(MapToBmp(pixels, 4, 2, textures, materials).empty());
}

} // namespace
} // namespace brixo

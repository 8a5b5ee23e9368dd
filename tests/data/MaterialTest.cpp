// Tests of the texture map, the material record and its name table, the material list and the
// preview palette made from them.
#include "Material.h"

#include "ByteFields.h"
#include "GroupBytes.h"
#include "MapBitmap.h"
#include "Q7Group.h"
#include "RecordIo.h"
#include "TempDir.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brixo {
namespace {

using test::Bytes;
using test::GroupBytes;
using test::TempDir;

using Entries = std::vector<std::pair<int, std::string>>;

// Copies index and name pairs in the map's own order, which is newest first.
Entries EntriesOf(const TextureMap& map) {
    Entries entries;
    for (const TextureMap::Entry& entry : map.Entries())
        entries.emplace_back(entry.Index, entry.Name);
    return entries;
}

// Loads `text` as "TexMap.txt" of a material folder.
int LoadTextures(TextureMap& textures, const TempDir& dir, const std::string& text) {
    // Writes the text into the folder root, opens that folder as a group and returns the number of
    // entries that Load reports.
    test::writeFile(dir.path("TexMap.txt"), text);
    Q7Group group;
    EXPECT_TRUE(group.Open(dir.root()));
    return textures.Load(group, "TexMap.txt");
}

TEST(TextureMapTest, LoadTakesIndexEqualsNameLinesNewestFirst) {
    TempDir dir;
    TextureMap textures;
    const int count = LoadTextures(textures, dir,
                                   "# Texture map\r\n"
                                   "1=Earth-Smooth\r\n"
                                   "2=Water-Smooth\n"
                                   "\r\n"
                                   "no equals sign\r\n"
                                   "3=Two=Equals\r\n"
                                   "#4=Commented-Out\r\n"
                                   "200=Clamped-High\r\n"
                                   "-5=Clamped-Low\r\n"
                                   "x=Not-A-Number\r\n"
                                   " 8=Leading-Blank\r\n"
                                   "7=" +
                                       std::string(40, 'N') +
                                       "\r\n"
                                       "9=" +
                                       std::string(120, 'L'));
    // Eight lines count. Blank lines, lines without "=", lines with two "=" and lines starting
    // with "#" are skipped. A non-number index becomes 0, indices are clamped to 0 to 127, names
    // are cut to 30 characters, and the last line needs no line break.
    EXPECT_EQ(count, 8);
    EXPECT_EQ(EntriesOf(textures), (Entries{{9, std::string(30, 'L')},
                                            {7, std::string(30, 'N')},
                                            {8, "Leading-Blank"},
                                            {0, "Not-A-Number"},
                                            {0, "Clamped-Low"},
                                            {127, "Clamped-High"},
                                            {2, "Water-Smooth"},
                                            {1, "Earth-Smooth"}}));
}

TEST(TextureMapTest, TheTextEndsAtItsFirstNul) {
    TempDir dir;
    TextureMap textures;
    // The string holds 32 bytes including an embedded NUL, so "3=Sand" after it is never read and
    // "Wa" ends the second name.
    EXPECT_EQ(LoadTextures(textures, dir, std::string("1=Earth-Smooth\r\n2=Wa\0ter\r\n3=Sand", 32)),
              2);
    EXPECT_EQ(EntriesOf(textures), (Entries{{2, "Wa"}, {1, "Earth-Smooth"}}));
}

TEST(TextureMapTest, LaterLinesWinAndLoadingReplacesTheEntries) {
    TempDir dir;
    TextureMap textures;
    textures.GetIndex("Old-Smooth", true);
    LoadTextures(textures, dir, "1=Earth-Smooth\r\n2=Earth-Smooth\r\n2=Rock-Rough\r\n");
    // Lookups search newest first, so the later "2=Earth-Smooth" wins over index 1, while
    // GetName(2) finds the even later "Rock-Rough".
    EXPECT_EQ(textures.GetIndex("Earth-Smooth", false), 2);
    EXPECT_EQ(textures.GetName(2), "Rock-Rough");
    EXPECT_EQ(textures.GetName(1), "Earth-Smooth");
    EXPECT_EQ(textures.GetName(3), "");
    // Loading dropped the entry that GetIndex had added before.
    EXPECT_EQ(textures.GetIndex("Old-Smooth", false), 0);

    Q7Group empty;
    ASSERT_TRUE(empty.Open(dir.root()));
    // A missing file loads nothing and still clears the map.
    EXPECT_EQ(textures.Load(empty, "Missing.txt"), 0);
    EXPECT_TRUE(textures.Entries().empty());
}

TEST(TextureMapTest, GetIndexIgnoresCaseAndAddsAtTheSmallestFreeIndex) {
    TempDir dir;
    TextureMap textures;
    LoadTextures(textures, dir, "1=Earth-Smooth\r\n2=Water-Smooth\r\n4=Gr\xfcn-Rough\r\n");
    // Case is ignored for Latin-1 umlauts as well as for ASCII.
    EXPECT_EQ(textures.GetIndex("EARTH-smooth", false), 1);
    EXPECT_EQ(textures.GetIndex("GR\xdcN-ROUGH", false), 4);
    EXPECT_EQ(textures.GetIndex("Lava-Smooth", false), 0);
    // Indices 1, 2 and 4 are taken, so the first addition gets 3 and the next gets 5. A later
    // lookup of "lava-smooth" finds 3 without adding again.
    EXPECT_EQ(textures.GetIndex("Lava-Smooth", true), 3);
    EXPECT_EQ(textures.GetIndex("Acid-Smooth", true), 5);
    EXPECT_EQ(textures.GetIndex("lava-smooth", true), 3);
    EXPECT_EQ(textures.GetName(5), "Acid-Smooth");
    EXPECT_EQ(textures.Entries().front().Name, "Acid-Smooth");
}

// A 60 KB text of 30,000 lines "=" once took seconds, each entry moving all before it; long
// texts keep every line, newest first.
TEST(TextureMapTest, LongTextsLoadEveryLineNewestFirst) {
    TempDir dir;
    TextureMap textures;
    constexpr int kLines = 30000;
    std::string equals;
    for (int i = 0; i < kLines; ++i)
        equals += "=\n";
    // Every "=" line counts, with index 0 and an empty name.
    ASSERT_EQ(LoadTextures(textures, dir, equals), kLines);
    EXPECT_TRUE(std::ranges::all_of(textures.Entries(), [](const TextureMap::Entry& entry) {
        return entry.Index == 0 && entry.Name.empty();
    }));

    std::string named;
    for (int i = 0; i < kLines; ++i)
        named += std::to_string(i % 128) + "=T" + std::to_string(i) + "\r\n";
    ASSERT_EQ(LoadTextures(textures, dir, named), kLines);
    const auto& entries = textures.Entries();
    EXPECT_EQ(entries.front().Name, "T29999");
    EXPECT_EQ(entries[1].Name, "T29998");
    EXPECT_EQ(entries.back().Name, "T0");
    EXPECT_EQ(textures.GetName(5), "T29957");
    EXPECT_EQ(textures.GetIndex("T3", false), 3);
}

TEST(TextureMapTest, NoIndexIsAddedWhenAllAreUsed) {
    TempDir dir;
    TextureMap textures;
    std::string text;
    for (int i = 1; i <= 127; ++i)
        text += std::to_string(i) + "=T" + std::to_string(i) + "\r\n";
    ASSERT_EQ(LoadTextures(textures, dir, text), 127);
    // With 1 to 127 all taken, adding gives 0 and nothing is added, so index 0 is never handed
    // out.
    EXPECT_EQ(textures.GetIndex("New-Smooth", true), 0);
    EXPECT_EQ(textures.Entries().size(), 127u);
}

// Expected material records are built at the byte offsets of the layout.
struct MaterialBytes {
    // The expected record is 652 bytes, zero except where the constructor or a test sets a field.
    Bytes bytes = Bytes(652, 0);

    // Default sets the int at offset 4 to 5 and the five ints from offset 240 to 256 to -1.
    MaterialBytes() {
        Int(4, 5);
        for (size_t offset = 240; offset < 260; offset += 4)
            Int(offset, -1);
    }
    MaterialBytes& Int(size_t offset, int32_t value) {
        std::memcpy(&bytes[offset], &value, 4);
        return *this;
    }
    MaterialBytes& Text(size_t offset, const std::string& text) {
        // Copies the terminating NUL too, as a text field in the record holds it.
        std::memcpy(&bytes[offset], text.c_str(), text.size() + 1);
        return *this;
    }
};

TEST(MaterialTest, DefaultFollowsTheLayout) {
    Q7Material material;
    // Filling with 0x5A first means any byte that Default leaves unset differs from the zeros
    // expected.
    std::memset(static_cast<void*>(&material), 0x5A, sizeof(material));
    material.Default();
    EXPECT_EQ(RecordBytes(material), MaterialBytes{}.bytes);
}

// Colour goes to nine ints from offset 24, and the object ids are stored as their four characters.
// The offsets do not follow the key order, so Corrode, Corrosive and Extinguisher land at 136, 132
// and 128.
TEST(MaterialTest, EveryKeyLandsAtItsOffset) {
    const std::string text = "[Material]\r\n"
                             "Name=Earth\r\n"
                             "Color=120,80,40,110,70,30,100,60,20\r\n"
                             "ColorAnimation=1\r\n"
                             "Shape=2\r\nDensity=50\r\nFriction=30\r\nDigFree=1\r\nBlastFree=1\r\n"
                             "Blast2Object=EART\r\nDig2Object=LOAM\r\n"
                             "Dig2ObjectRatio=200\r\nDig2ObjectRequest=1\r\n"
                             "Blast2ObjectRatio=150\r\nBlast2PXSRatio=20\r\n"
                             "Instable=3\r\nMaxAirSpeed=100\r\nMaxSlide=4\r\nWindDrift=5\r\n"
                             "Inflammable=6\r\nIncindiary=7\r\nCorrode=8\r\nCorrosive=9\r\n"
                             "Extinguisher=10\r\nSoil=11\r\nTempConvStrength=12\r\n"
                             "BlastShiftTo=Sand\r\nInMatConvert=Water\r\nInMatConvertTo=Mud\r\n"
                             "AboveTempConvert=13\r\nAboveTempConvertTo=Ashes\r\n"
                             "BelowTempConvert=14\r\nBelowTempConvertTo=Ice\r\n";
    MaterialBytes expected;
    expected.Text(8, "Earth");
    const int32_t colours[9] = {120, 80, 40, 110, 70, 30, 100, 60, 20};
    for (int i = 0; i < 9; ++i)
        expected.Int(24 + 4 * i, colours[i]);
    expected.Int(232, 1).Int(60, 2).Int(64, 50).Int(68, 30).Int(72, 1).Int(76, 1);
    expected.Text(92, "EART").Text(80, "LOAM"); // ids are their four characters
    expected.Int(84, 200).Int(88, 1).Int(96, 150).Int(100, 20);
    expected.Int(104, 3).Int(108, 100).Int(112, 4).Int(116, 5).Int(120, 6).Int(124, 7);
    expected.Int(136, 8).Int(132, 9).Int(128, 10).Int(140, 11).Int(236, 12);
    expected.Text(144, "Sand").Text(160, "Water").Text(176, "Mud");
    expected.Int(212, 13).Text(216, "Ashes").Int(192, 14).Text(196, "Ice");

    Q7Material material;
    material.Default();
    // Keys absent from the text keep the values that Default gave them.
    CompileText(MaterialNameTable(), text, material);
    EXPECT_EQ(RecordBytes(material), expected.bytes);
}

// A material group: three materials that name each other, a texture map and other files.
GroupBytes MaterialGroup() {
    // Readme.txt and TexMap.txt are not materials. The material names refer to each other in
    // varying case, and "Nothing" matches no material.
    return GroupBytes{}
        .add("TexMap.txt", "1=Earth-Smooth\r\n2=Water-Smooth\r\n3=Sand-Rough\r\n")
        .add("Earth.q7m", "[Material]\r\nName=Earth\r\nColor=120,80,40\r\n"
                          "BlastShiftTo=sand\r\nInMatConvert=WATER\r\nInMatConvertTo=Nothing\r\n")
        .add("Readme.txt", "not a material")
        .add("Water.q7m", "[Material]\r\nName=Water\r\nColor=10,20,300\r\n"
                          "BelowTempConvertTo=Earth\r\nAboveTempConvertTo=Water\r\n")
        .add("Sand.q7m", "[Material]\r\nName=Sand\r\n");
}

TEST(MaterialListTest, LoadsInSearchOrderAndResolvesNamesIgnoringCase) {
    TempDir dir;
    test::writeGroupFile(dir.path("Material.q7g"), MaterialGroup());
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.path("Material.q7g")));
    MaterialList materials;
    // Materials load in the group's order, Earth, Water and Sand, and other files are skipped.
    ASSERT_EQ(materials.Load(group), 3);
    EXPECT_EQ(materials[0].GetName(), "Earth");
    EXPECT_EQ(materials[1].GetName(), "Water");
    EXPECT_EQ(materials[2].GetName(), "Sand");
    EXPECT_EQ(materials[0].Ver2, 5);

    const Q7Material& earth = materials[0];
    EXPECT_EQ(earth.BlastShiftToIndex, 2);
    EXPECT_EQ(earth.InMatConvertIndex, 1);
    // Names are resolved to list positions ignoring case: "sand" gives 2 and "WATER" gives 1,
    // while unknown or empty names give -1.
    EXPECT_EQ(earth.InMatConvertToIndex, -1);     // unknown name
    EXPECT_EQ(earth.BelowTempConvertToIndex, -1); // empty name
    EXPECT_EQ(materials[1].BelowTempConvertToIndex, 0);
    // A material can name itself, so Water's AboveTempConvertTo resolves to its own index 1.
    EXPECT_EQ(materials[1].AboveTempConvertToIndex, 1);

    EXPECT_EQ(materials.GetIndex("SAND"), 2);
    EXPECT_EQ(materials.GetIndex("Lava"), -1);
    EXPECT_EQ(materials.GetIndex(""), -1);
}

TEST(MaterialListTest, AMaterialTextEndsAtItsFirstNul) {
    TempDir dir;
    test::writeFile(dir.path("Stone.q7m"),
                    std::string("[Material]\r\nName=Stone\r\n\0Density=50\r\n", 37));
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.root()));
    MaterialList materials;
    ASSERT_EQ(materials.Load(group), 1);
    EXPECT_EQ(materials[0].GetName(), "Stone");
    EXPECT_EQ(materials[0].Density, 0);
}

TEST(MaterialListTest, AnUnreadableMaterialEmptiesTheList) {
    TempDir dir;
    GroupBytes broken = MaterialGroup();
    // The last material claims more bytes than the group holds.
    broken.entries.back().size = 100000;
    test::writeGroupFile(dir.path("Material.q7g"), broken);
    test::writeGroupFile(dir.path("Good.q7g"), MaterialGroup());

    MaterialList materials;
    Q7Group good;
    ASSERT_TRUE(good.Open(dir.path("Good.q7g")));
    ASSERT_EQ(materials.Load(good), 3);
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.path("Material.q7g"))) << group.GetError();
    // A failed load returns 0 and also discards the three materials loaded before.
    EXPECT_EQ(materials.Load(group), 0);
    EXPECT_EQ(materials.Count(), 0);
}

TEST(MapPaletteTest, TexturesTakeTheFirstColourOfTheirMaterial) {
    TempDir dir;
    test::writeGroupFile(dir.path("Material.q7g"), MaterialGroup());
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.path("Material.q7g")));
    MaterialList materials;
    ASSERT_EQ(materials.Load(group), 3);
    TextureMap textures;
    ASSERT_EQ(textures.Load(group, "TexMap.txt"), 3);
    // Lava-Smooth gets index 4, for which no material exists.
    textures.GetIndex("Lava-Smooth", true); // index 4, no such material

    const MapPalette palette = BuildMapPalette(textures, materials);
    EXPECT_EQ(palette[0], kSkyColour);
    EXPECT_EQ(palette[1], (PaletteColour{120, 80, 40}));
    EXPECT_EQ(palette[2], (PaletteColour{10, 20, 255})); // 300 is cut to 255
    EXPECT_EQ(palette[3], (PaletteColour{0, 0, 0}));     // Sand has no colour set
    // A texture index without a material becomes grey equal to its index, as 4 and 100 show.
    EXPECT_EQ(palette[4], (PaletteColour{4, 4, 4}));
    EXPECT_EQ(palette[100], (PaletteColour{100, 100, 100}));
    // The upper half repeats the lower one at index - 128, so 129 equals 1 and 255 gives grey 127,
    // while 128 is black instead of the sky.
    EXPECT_EQ(palette[128], (PaletteColour{0, 0, 0})); // a copy of colour 0 before the sky
    EXPECT_EQ(palette[129], palette[1]);
    EXPECT_EQ(palette[255], (PaletteColour{127, 127, 127}));
}

} // namespace
} // namespace brixo

// The demo game's Brixo 3 player data, written byte by byte after docs/legacy-format.md.
#include "DemoLegacy.h"

#include "DemoCanvas.h"
#include "DemoGroups.h"
#include "PathUtil.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace brixo {
namespace {

// Written over the 'x' at index 8 of the signature, so the file starts with the 18 bytes "BRIXO
// 3.5 DAT-File"; the header that DataFile writes after it is the one of versions 4 and 5.
constexpr char kVersion = '5';

// One crew member; DataFile writes it as a 24-byte name followed by five 32-bit integers, 44 bytes
// in all, of which deaths and flags are derived or zero rather than stored here.
struct LegacyCrewSpec {
    std::string_view Name; // DOS bytes
    int32_t Rank;
    int32_t Experience;
    int32_t Rounds;
};

// One player record: a 32-byte name, a 128-byte comment, ten 32-bit integers and 24 zero bytes,
// 224 bytes before its crew. The crew count is not a field but is taken from Crew.size(), so the
// count in the file always matches the crew records that follow.
struct LegacyPlayerSpec {
    std::string_view Name; // DOS bytes
    std::string_view Comment;
    int32_t Rank, Points, Played, Won, PlayTime, Colour, Face, Control, Side;
    std::vector<LegacyCrewSpec> Crew;
};

// DOS bytes: 0x81 ü, 0x84 ä, 0x94 ö, 0x9A Ü, 0xE1 ß.
std::vector<LegacyPlayerSpec> LegacyPlayers() {
    // A hex escape runs on over every following hex digit, so a literal is split wherever a letter
    // a to f follows one: "k\x94" "bes" keeps the b out of the escape, as does "Gr\x81\xe1" "e".
    return {
        {"m\x81ller-hans",
         "Der alte Haudegen aus Brixo 3. Gr\x81\xe1"
         "e an alle!",
         4,
         1800,
         40,
         22,
         52000,
         5,
         0,
         1,
         1,
         {{"k\x94"
           "bes",
           3, 6100, 14},
          {"fr\x84nzchen gro\xe1", 1, 1500, 6},
          {"\x9arsel", 0, 300, 2}}},
        {"gertrud von der h\x94he",
         "Baut lieber, als zu k\x84mpfen.",
         2,
         700,
         18,
         7,
         21000,
         2,
         9,
         0,
         2,
         {{"ottokar", 5, 12000, 20}, {"liese-lotte", 2, 3000, 9}}},
        {"zavize",
         "Schon in Brixo 3 die Erste.",
         6,
         4300,
         75,
         51,
         99000,
         0,
         5,
         0,
         0,
         {{"bertram", 8, 24000, 33}, {"m\x94hre", 4, 8200, 17}, {"kasimir", 0, 0, 0}}},
    };
}

// Player rank names of the old game, rank 0 first.
constexpr std::string_view kLegacyRankNames[] = {"Neuling", "Anf\x84nger", "Lehrling", "Geselle",
                                                 "Meister", "Veteran",     "Held"};

// Appends fields to a growing byte buffer, every number least significant byte first.
class ByteWriter {
public:
    // Two bytes, low first: 0x1234 becomes 34 12.
    void Word(uint16_t value) {
        bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(value >> 8));
    }
    // Four bytes, low first; the cast to unsigned keeps the two's-complement bits, so -1 becomes
    // FF FF FF FF.
    void Int(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes_.push_back(static_cast<uint8_t>(bits >> shift));
    }
    // A text field of `size` bytes, NUL-padded.
    void Text(std::string_view text, size_t size) {
        // At most size - 1 bytes of the text are kept, so every field ends in at least one NUL: a
        // 40-byte comment in a 32-byte field keeps 31 bytes and one zero, and a 10-byte name in 32
        // bytes gets 22 zeros.
        const std::string_view cut = text.substr(0, size - 1);
        bytes_.insert(bytes_.end(), cut.begin(), cut.end());
        Zeros(size - cut.size());
    }
    void Zeros(size_t count) { bytes_.resize(bytes_.size() + count, 0); }
    void Bytes(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void Byte(uint8_t value) { bytes_.push_back(value); }
    // Returned by reference so that DataFile and FacesFile can move the buffer out; the writer is
    // not used after that.
    std::vector<uint8_t>& Result() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Signature, an 8-byte header and 32 option bytes, then the players with their crews, then the
// rank-name table. For the three players here that is 18 + 8 + 32 + (356 + 312 + 356) + 7 × 21 =
// 1229 bytes.
std::vector<uint8_t> DataFile() {
    const std::vector<LegacyPlayerSpec> players = LegacyPlayers();
    ByteWriter out;
    // Bytes writes only the characters, with no terminating NUL.
    std::string signature = "BRIXO 3.x DAT-File";
    signature[8] = kVersion;
    out.Bytes(signature);
    // Header of versions 4 and 5: the two counts, the last player, a reserved word, the options.
    out.Word(static_cast<uint16_t>(players.size()));
    // Seven, the number of rank names in the table written at the end.
    out.Word(static_cast<uint16_t>(std::size(kLegacyRankNames)));
    out.Word(0);
    out.Word(0);
    // The 32 option bytes, all zero.
    out.Zeros(32);
    for (const LegacyPlayerSpec& p : players) {
        out.Text(p.Name, 32);
        out.Text(p.Comment, 128);
        for (const int32_t value : {p.Rank, p.Points, p.Played, p.Won, p.PlayTime, p.Colour, p.Face,
                                    static_cast<int32_t>(p.Crew.size()), p.Control, p.Side})
            out.Int(value);
        out.Zeros(24); // the last round's figures
        // Crew records follow the player's own record directly, in the order of Crew.
        for (const LegacyCrewSpec& c : p.Crew) {
            out.Text(c.Name, 24);
            out.Int(c.Rank);
            out.Int(c.Experience);
            out.Int(c.Rounds);
            // Derived with integer division: 14 rounds give 2 deaths, 6 give 1, and 2 give 0.
            out.Int(c.Rounds / 5); // deaths
            out.Int(0);            // flags
        }
    }
    // Each name goes into a 21-byte field, so at most 20 characters survive; the longest here has
    // 8.
    for (const std::string_view name : kLegacyRankNames)
        out.Text(name, 21);
    return std::move(out.Result());
}

// Face `index` of the faces picture: a head on a coloured ground, drawn in the demo palette.
void DrawFace(DemoCanvas& canvas, int index) {
    constexpr Ramp kGrounds[] = {Ramp::Sky, Ramp::Leaf, Ramp::Sand, Ramp::Violet};
    constexpr Ramp kHair[] = {Ramp::Earth, Ramp::Gold, Ramp::Stone, Ramp::Blood};
    // Sixteen 40 × 50 cells, eight to a row, fill the 320 × 100 picture exactly: face 11 sits at
    // left 120, top 50.
    const int left = index % 8 * 40;
    const int top = index / 8 * 50;
    // Skin shade cycles from 8 to 12. The ground ramp cycles with period 4 and the hair ramp
    // changes every four faces, so no two of the sixteen faces share both ground and hair.
    const int skin = 8 + index % 5;
    const Ramp hair = kHair[index / 4 % 4];
    canvas.FillRect(left, top, 40, 50, Shade(kGrounds[index % 4], 11));
    // The shoulders are centred two pixels below the cell's bottom edge, so only their top reaches
    // into the cell. Faces are drawn in index order, so the ground of a second-row cell is filled
    // after the first-row face above it.
    canvas.FillEllipse(left + 20, top + 52, 17, 12, Shade(kGrounds[(index + 1) % 4], 5));
    canvas.FillEllipse(left + 20, top + 24, 11, 14, Shade(Ramp::Skin, skin));
    canvas.FillEllipse(left + 20, top + 13, 12, 6, Shade(hair, 7));
    for (const int side : {-1, 1}) {
        canvas.FillEllipse(left + 20 + side * 5, top + 23, 2, 2, kWhite);
        canvas.Set(left + 20 + side * 5, top + 23, kBlack);
    }
    // Odd faces get the mouth one pixel lower.
    canvas.Line(left + 16, top + 31 + index % 2, left + 24, top + 31 + index % 2,
                Shade(Ramp::Blood, 6));
    canvas.FrameRect(left, top, 40, 50, kBlack);
}

// An "AGC" tag, width, height and a zero word, then one RGB triple per palette entry, then the 320
// × 100 = 32000 pixel indices, row by row from the top.
std::vector<uint8_t> FacesFile() {
    DemoCanvas picture(320, 100, kBlack);
    for (int face = 0; face < 16; ++face)
        DrawFace(picture, face);
    ByteWriter out;
    out.Bytes("AGC");
    out.Word(320);
    out.Word(100);
    out.Word(0);
    for (const PaletteColour& colour : DemoPalette())
        for (const uint8_t component : {colour.red, colour.green, colour.blue})
            out.Byte(static_cast<uint8_t>(component / 4));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            out.Byte(picture.Get(x, y));
    return std::move(out.Result());
}

} // namespace

// Creates the folder, writes both files, then sets the folder's time; the time comes last because
// writing into the folder changes it.
bool WriteLegacyPlayers(const std::string& gameDir, std::string& error) {
    const std::string folder = JoinPath(gameDir, kLegacyDemoFolder);
    std::error_code code;
    // With an error_code this overload does not throw, and a folder that already exists is not an
    // error.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = folder + ": " + code.message();
        return false;
    }
    // The second file is written only if the first succeeded; error is passed on to WriteDemoFile
    // for its message.
    if (!WriteDemoFile(JoinPath(folder, "Brixo.dat"), DataFile(), error) ||
        !WriteDemoFile(JoinPath(folder, "Faces.dat"), FacesFile(), error))
        return false;
    // Writing the files changed the folder's time.
    if (!SetFileTime(folder, kDemoTime)) {
        error = folder + ": cannot set the folder time";
        return false;
    }
    return true;
}

} // namespace brixo

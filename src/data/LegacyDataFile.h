// The players of a Brixo 3 data file ("Brixo.dat"), read from its bytes: signature and version,
// a header block, the player records with their crew records, the player rank names.
// docs/legacy-format.md gives the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brixo {

// Texts are the file's bytes up to the field's NUL, still in the DOS character set.
struct LegacyCrewMember {
    std::string Name;
    int32_t Rank = 0;
    int32_t Experience = 0;
    int32_t Rounds = 0;
};

struct LegacyPlayer {
    std::string Name;
    std::string Comment;
    int32_t Rank = 0;
    int32_t Points = 0;
    int32_t RoundsPlayed = 0;
    int32_t RoundsWon = 0;
    int32_t PlayTime = 0; // seconds
    int32_t Colour = 0;
    int32_t Face = 0;    // picture number in the faces file
    int32_t Control = 0; // 0 in versions without it
    int32_t Side = 0;    // 0 in versions without it
    std::vector<LegacyCrewMember> Crew;
};

struct LegacyData {
    int Version = 0; // 0..5
    std::vector<LegacyPlayer> Players;
    std::vector<std::string> RankNames; // player rank names, rank 0 first
};

// The largest data or faces file that is read; real ones hold a few kilobytes.
inline constexpr size_t kMaxLegacyFileSize = 1024 * 1024;

// Whether the bytes begin with "BRIXO 3.x DAT-File" where x is a version digit 0 to 5.
bool HasLegacySignature(std::span<const uint8_t> bytes);
// The whole content; none when the signature or version is wrong or the counts ask for more bytes
// than there are.
std::optional<LegacyData> ParseLegacyData(std::span<const uint8_t> bytes);
// Reads and parses the file; none when it is missing, unreadable or larger than
// kMaxLegacyFileSize, or does not parse.
std::optional<LegacyData> ReadLegacyDataFile(const std::string& path);

// The whole file when it exists, can be read and holds at most `maxSize` bytes.
std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path, size_t maxSize);

} // namespace brixo

// The players of a Brixo 3 data file, read from its bytes with every count checked against what
// the file holds.
#include "LegacyDataFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace brixo {
namespace {

constexpr std::string_view kSignature = "BRIXO 3.x DAT-File";
constexpr size_t kVersionPosition = 8;
constexpr int kLastVersion = 5;

// Sizes of the blocks by version; docs/legacy-format.md gives their fields.
constexpr size_t kRankNameField = 21;
constexpr size_t kPlayerNameField = 32;
constexpr size_t kCommentField = 128;
constexpr size_t kCrewNameField = 24;

constexpr size_t kPlayerRecordBase = 192; // the player record of versions 0 and 1
constexpr size_t kCrewRecordBase = 36;    // the crew record of versions 0 to 2

// The parts that the import does not use: the header after the two counts, the last round's
// figures of a player, the deaths and flags of a crew member.
size_t UnusedHeaderBytes(int version) {
    return version >= 4 ? 36 : version >= 2 ? 4 : 0;
}
size_t UnusedPlayerBytes(int version) {
    return version >= 4 ? 24 : 0;
}
size_t UnusedCrewBytes(int version) {
    return version >= 3 ? 8 : 0;
}

// Reads fields one after another; once a read would pass the end, every later read fails too.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Has(size_t count) const { return ok_ && bytes_.size() - position_ >= count; }
    size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }
    bool Ok() const { return ok_; }

    void Skip(size_t count) {
        if (Has(count))
            position_ += count;
        else
            ok_ = false;
    }
    uint16_t Word() {
        uint8_t raw[2] = {};
        Take(raw, sizeof raw);
        return static_cast<uint16_t>(raw[0] | raw[1] << 8);
    }
    int32_t Int() {
        uint8_t raw[4] = {};
        Take(raw, sizeof raw);
        return static_cast<int32_t>(uint32_t{raw[0]} | uint32_t{raw[1]} << 8 |
                                    uint32_t{raw[2]} << 16 | uint32_t{raw[3]} << 24);
    }
    // A text field of `size` bytes: its bytes up to the first NUL.
    std::string Text(size_t size) {
        if (!Has(size)) {
            ok_ = false;
            return {};
        }
        const auto* begin = reinterpret_cast<const char*>(bytes_.data() + position_);
        position_ += size;
        return std::string(begin, strnlen(begin, size));
    }

private:
    void Take(uint8_t* target, size_t size) {
        if (!Has(size)) {
            ok_ = false;
            return;
        }
        std::memcpy(target, bytes_.data() + position_, size);
        position_ += size;
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

LegacyCrewMember ReadCrewMember(ByteReader& reader, int version) {
    LegacyCrewMember crew;
    crew.Name = reader.Text(kCrewNameField);
    crew.Rank = reader.Int();
    crew.Experience = reader.Int();
    crew.Rounds = reader.Int();
    reader.Skip(UnusedCrewBytes(version));
    return crew;
}

bool ReadPlayer(ByteReader& reader, int version, LegacyPlayer& player) {
    player.Name = reader.Text(kPlayerNameField);
    player.Comment = reader.Text(kCommentField);
    player.Rank = reader.Int();
    player.Points = reader.Int();
    player.RoundsPlayed = reader.Int();
    player.RoundsWon = reader.Int();
    player.PlayTime = reader.Int();
    player.Colour = reader.Int();
    player.Face = reader.Int();
    const int32_t crewCount = reader.Int();
    if (version >= 2) {
        player.Control = reader.Int();
        player.Side = reader.Int();
    }
    reader.Skip(UnusedPlayerBytes(version));
    const size_t crewSize = kCrewRecordBase + UnusedCrewBytes(version);
    // The crew must fit in what is left, before anything is allocated for it.
    if (!reader.Ok() || crewCount < 0 ||
        static_cast<size_t>(crewCount) > reader.Remaining() / crewSize)
        return false;
    player.Crew.reserve(static_cast<size_t>(crewCount));
    for (int32_t i = 0; i < crewCount; ++i)
        player.Crew.push_back(ReadCrewMember(reader, version));
    return reader.Ok();
}

} // namespace

bool HasLegacySignature(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSignature.size())
        return false;
    for (size_t i = 0; i < kSignature.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (i == kVersionPosition ? c < '0' || c > '0' + kLastVersion : c != kSignature[i])
            return false;
    }
    return true;
}

std::optional<LegacyData> ParseLegacyData(std::span<const uint8_t> bytes) {
    if (!HasLegacySignature(bytes))
        return std::nullopt;
    LegacyData data;
    data.Version = bytes[kVersionPosition] - '0';
    ByteReader reader(bytes.subspan(kSignature.size()));
    const uint16_t playerCount = reader.Word();
    const uint16_t rankNameCount = reader.Word();
    reader.Skip(UnusedHeaderBytes(data.Version));
    if (!reader.Ok() || playerCount > reader.Remaining() / kPlayerRecordBase)
        return std::nullopt;
    data.Players.resize(playerCount);
    for (LegacyPlayer& player : data.Players)
        if (!ReadPlayer(reader, data.Version, player))
            return std::nullopt;
    if (rankNameCount > reader.Remaining() / kRankNameField)
        return std::nullopt;
    for (uint16_t i = 0; i < rankNameCount; ++i)
        data.RankNames.push_back(reader.Text(kRankNameField));
    if (!reader.Ok())
        return std::nullopt;
    return data;
}

std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path, size_t maxSize) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error) || size > maxSize)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<LegacyData> ReadLegacyDataFile(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = ReadSmallFile(path, kMaxLegacyFileSize);
    if (!bytes)
        return std::nullopt;
    return ParseLegacyData(*bytes);
}

} // namespace brixo

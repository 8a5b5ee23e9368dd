// Brixo 3 data and faces files built from the byte layout of docs/legacy-format.md, written
// independently of the reader so that tests check the layout itself.
#pragma once

#include "ByteFields.h"
#include "TempDir.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brixo::test {

struct LegacyCrewBytes {
    std::string name; // DOS bytes
    int32_t rank = 0;
    int32_t experience = 0;
    int32_t rounds = 0;
};

struct LegacyPlayerBytes {
    std::string name; // DOS bytes
    std::string comment;
    int32_t rank = 0;
    int32_t points = 0;
    int32_t played = 0;
    int32_t won = 0;
    int32_t playTime = 0;
    int32_t colour = 0;
    int32_t face = 0;
    int32_t control = 0; // written from version 2 on
    int32_t side = 0;    // written from version 2 on
    std::vector<LegacyCrewBytes> crew;
    std::optional<int32_t> crewCount; // recorded instead of crew.size()
};

struct LegacyDataBytes {
    char version = '5';
    std::string signature = "BRIXO 3.x DAT-File"; // the 'x' is replaced by the version
    std::vector<LegacyPlayerBytes> players;
    std::vector<std::string> rankNames;
    std::optional<uint16_t> playerCount;   // recorded instead of players.size()
    std::optional<uint16_t> rankNameCount; // recorded instead of rankNames.size()

    Bytes file() const {
        const int v = version >= '0' && version <= '9' ? version - '0' : 0;
        Bytes bytes(signature.begin(), signature.end());
        bytes[8] = static_cast<uint8_t>(version);
        const size_t headerSize = v >= 4 ? 40 : v >= 2 ? 8 : 4;
        Bytes header(headerSize, 0xAB); // the unused parts are not read
        putWord(header, 0, playerCount.value_or(static_cast<uint16_t>(players.size())));
        putWord(header, 2, rankNameCount.value_or(static_cast<uint16_t>(rankNames.size())));
        append(bytes, header);
        for (const LegacyPlayerBytes& p : players) {
            Bytes record(v >= 4 ? 224 : v >= 2 ? 200 : 192, 0);
            PutText(record, 0, p.name.substr(0, 32));
            PutText(record, 32, p.comment.substr(0, 128));
            PutInts(record, 160,
                    {p.rank, p.points, p.played, p.won, p.playTime, p.colour, p.face,
                     p.crewCount.value_or(static_cast<int32_t>(p.crew.size()))});
            if (v >= 2)
                PutInts(record, 192, {p.control, p.side});
            for (size_t i = 200; i < record.size(); ++i)
                record[i] = 0xCD;
            append(bytes, record);
            for (const LegacyCrewBytes& c : p.crew) {
                Bytes crew(v >= 3 ? 44 : 36, 0);
                PutText(crew, 0, c.name.substr(0, 24));
                PutInts(crew, 24, {c.rank, c.experience, c.rounds});
                if (v >= 3)
                    PutInts(crew, 36, {7, -1});
                append(bytes, crew);
            }
        }
        for (const std::string& name : rankNames) {
            Bytes field(21, 0);
            PutText(field, 0, name.substr(0, 21));
            append(bytes, field);
        }
        return bytes;
    }

    static void putWord(Bytes& bytes, size_t offset, uint16_t value) {
        bytes[offset] = static_cast<uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
    }
    static void append(Bytes& bytes, const Bytes& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
};

// The pixel of the faces picture at (x, y) in facesFile().
inline uint8_t legacyFacePixel(int x, int y) {
    return static_cast<uint8_t>((x + 3 * y) & 0xFF);
}
// The three 6-bit components of palette entry i in facesFile(); blue passes 63 on purpose.
inline uint8_t legacyPaletteRed(int i) {
    return static_cast<uint8_t>(i % 64);
}
inline uint8_t legacyPaletteGreen(int i) {
    return static_cast<uint8_t>(63 - i % 64);
}
inline uint8_t legacyPaletteBlue(int i) {
    return static_cast<uint8_t>(i % 80);
}

// A faces file: "AGC", sizes, palette and the 320 × 100 picture of legacyFacePixel.
inline Bytes legacyFacesFile(std::string_view signature = "AGC") {
    Bytes bytes(777 + 320 * 100, 0);
    PutText(bytes, 0, signature);
    LegacyDataBytes::putWord(bytes, 3, 320);
    LegacyDataBytes::putWord(bytes, 5, 100);
    for (int i = 0; i < 256; ++i) {
        bytes[9 + 3 * i] = legacyPaletteRed(i);
        bytes[10 + 3 * i] = legacyPaletteGreen(i);
        bytes[11 + 3 * i] = legacyPaletteBlue(i);
    }
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 320; ++x)
            bytes[777 + static_cast<size_t>(y) * 320 + static_cast<size_t>(x)] =
                legacyFacePixel(x, y);
    return bytes;
}

} // namespace brixo::test

// Rounds and round folders on disk for the tests of the catalogue and the round page: round
// groups from their entries, packed folders with child groups, unpacked folders.
#pragma once

#include "GroupBytes.h"
#include "IndexedBitmap.h"
#include "TempDir.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brixo::test {

// What one round group holds.
struct RoundFixture {
    std::string fileName{};
    std::string title{};                               // the scenario's own title (Latin-1)
    std::string titleText{};                           // "Title.txt"; none when empty
    std::map<std::string, std::string> descriptions{}; // "DescDE.rtf" -> content
    bool picture = false;
    int icon = 5;
    int roundOptions = 1;
    std::string maker = "Tarnhill Works";
    std::map<std::string, std::string> definitions{}; // "Own.q7d" -> its "DefCore.txt"
};

// A small valid 8-bit title picture of `width` x `height` in two colours.
inline Bytes TitlePictureBytes(int width = 16, int height = 12) {
    std::array<PaletteColour, 256> palette{};
    palette[1] = {200, 120, 40};
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i % 3 == 0);
    return EncodeBmp(width, height, pixels, palette);
}

inline GroupBytes RoundGroup(const RoundFixture& round) {
    GroupBytes group;
    group.maker = round.maker;
    group.add("Scenario.txt",
              "[Head]\r\nIcon=" + std::to_string(round.icon) + "\r\nTitle=" + round.title +
                  "\r\nRoundOptions=" + std::to_string(round.roundOptions) + "\r\n");
    if (!round.titleText.empty())
        group.add("Title.txt", round.titleText);
    for (const auto& [name, content] : round.descriptions)
        group.add(name, content);
    if (round.picture)
        group.add("Title.bmp", TitlePictureBytes());
    for (const auto& [name, defCore] : round.definitions)
        group.addChild(name, GroupBytes{}.add("DefCore.txt", defCore));
    return group;
}

// A folder group holding `rounds` as child groups, with its own titles and description.
inline GroupBytes FolderGroup(const std::vector<RoundFixture>& rounds,
                              const std::string& titleText = {},
                              const std::map<std::string, std::string>& descriptions = {},
                              bool picture = false) {
    GroupBytes folder;
    if (!titleText.empty())
        folder.add("Title.txt", titleText);
    for (const auto& [name, content] : descriptions)
        folder.add(name, content);
    if (picture)
        folder.add("Title.bmp", TitlePictureBytes());
    for (const RoundFixture& round : rounds)
        folder.addChild(round.fileName, RoundGroup(round));
    return folder;
}

inline void WriteRound(const std::string& folder, const RoundFixture& round) {
    writeGroupFile(folder + round.fileName, RoundGroup(round));
}

// An unpacked folder: a directory holding the rounds as group files.
inline void WriteUnpackedFolder(const std::string& path, const std::vector<RoundFixture>& rounds,
                                const std::string& titleText = {}) {
    std::filesystem::create_directories(path);
    if (!titleText.empty())
        writeFile(path + "/Title.txt", titleText);
    for (const RoundFixture& round : rounds)
        WriteRound(path + "/", round);
}

} // namespace brixo::test

// The demo game's players, crew names and rounds: player files with crews and portraits,
// "Names.txt", single rounds and round folders.
#pragma once

#include <string>
#include <string_view>

namespace brixo {

// The default rank names of players and crew members, as the German string table gives them
// (UTF-8 here; the settings and records take them as Latin-1).
inline constexpr std::string_view kPlayerRankNames =
    "Neuling|Anfänger|Tunichtgut|Geselle|Meister|Haudegen|Held|Junker|Ritter|Baron|Graf|Herzog|"
    "König|Kaiser";
inline constexpr std::string_view kCrewRankNames =
    "Brixo|Fähnrich|Leutnant|Hauptmann|Major|Oberst|Brigadegeneral|Generalmajor|"
    "Generalleutlant|General|Feldmarschall";

// The password of the demo game's mission round.
inline constexpr std::string_view kDemoMissionPassword = "Kristallherz";

// Writes "Names.txt": a few hundred crew names, Latin-1, with comment lines.
bool WriteNamesFile(const std::string& gameDir, std::string& error);
// Writes the player files (one of them "Zavize.q7p"); needs "Names.txt" and "Objects.q7g".
bool WritePlayers(const std::string& gameDir, std::string& error);
// Writes the single rounds and the round folders, "demos.q7f" among them; the static map needs
// "Material.q7g".
bool WriteRounds(const std::string& gameDir, std::string& error);

// Writes a big round library for measuring the round catalogue into `folder` (created if
// missing): 20 round folders of 50 rounds each (every fourth folder unpacked) and 200 loose
// rounds, each with titles in two languages, two descriptions and a title picture.
bool WriteBigRoundLibrary(const std::string& folder, std::string& error);

} // namespace brixo

// The import of Brixo 3 players: every player of a data file ("Brixo.dat", with "Faces.dat"
// beside it) becomes a player file of its own, with player record, crew and portrait.
#pragma once

#include <string>
#include <vector>

namespace brixo {

class Q7DefList;
class RankNameList;

// How the import asks the user; the frontend answers with a message box.
class LegacyImportQuestions {
public:
    virtual ~LegacyImportQuestions() = default;
    // Asks `question` (Latin-1) with the answers Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
};

// Where the players go and the texts of the string table that the import uses (Latin-1).
struct LegacyImportTarget {
    std::string playerFolder;
    // Asked before an existing player file is replaced; "%s" stands for the player's name.
    std::string overwriteQuestion;
    // The name of a player whose name has nothing left that can be a file title ("Namenlos").
    std::string unnamedPlayer;
};

// The ranks and creatures that imported players and crew members get.
struct LegacyImportRules {
    const RankNameList& playerRanks;
    const RankNameList& crewRanks;
    const Q7DefList& definitions;
};

struct LegacyImportResult {
    // False when the data file is missing, unreadable or no Brixo 3 data file; nothing was
    // written then.
    bool fileRead = false;
    std::vector<std::string> imported; // names of the players whose files were written
    std::vector<std::string> failed;   // names of the players whose files could not be written
    // Players skipped at the overwrite question are no failure.
    bool Succeeded() const { return fileRead && failed.empty(); }
};

// Imports every player of the data file `datFile` into `target.playerFolder`, each as
// "<name>.q7p". An existing player file is replaced only when the user says Yes, and only by the
// complete new file; a player whose file cannot be written leaves the old file as it was and is
// named in the result.
LegacyImportResult ImportLegacyPlayers(const std::string& datFile, const LegacyImportTarget& target,
                                       LegacyImportQuestions& questions,
                                       const LegacyImportRules& rules);

} // namespace brixo

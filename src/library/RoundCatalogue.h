// The round catalogue: every round and round folder of the round folder, with titles,
// descriptions and title pictures, and the working copy of the round chosen for editing.
#pragma once

#include "Q7Scenario.h"

#include <QImage>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace brixo {

class Q7DefList;
class Q7Group;
class UserQuestions;

// Titles of a round or folder by two-letter language code (Latin-1 texts from "Title.txt").
using TitleMap = std::map<std::string, std::string>;

// What rounds and folders show besides their titles.
struct RoundPresentation {
    // The most of a description that is kept and shown, as for the engine's log: a longer one
    // is cut there, so a huge entry costs neither memory nor time.
    static constexpr size_t kMaxDescriptionBytes = 256 * 1024;

    std::vector<uint8_t> description; // RTF bytes, may be empty
    QImage titlePicture;              // null when the entry has none
};

struct RoundEntry {
    Q7Scenario scenario; // its Title is the title in the catalogue's language
    // A round directly in the round folder: the full path of its group; a round inside a
    // folder: the name of its entry there. UTF-8.
    std::string fileName;
    std::string maker; // Latin-1, from the group header
    RoundPresentation presentation;
    TitleMap titles;      // every line of "Title.txt", for searching in all languages
    int folderIndex = -1; // the containing folder, −1 for a round directly in the round folder
    bool deleted = false; // its file was deleted during this run
};

struct RoundFolderEntry {
    std::string path; // full path of the folder's group, UTF-8
    RoundPresentation presentation;
    std::vector<int> rounds; // indices into the round list
    TitleMap titles;
};

// The round whose options are being edited: a copy of its catalogue entry and where it came
// from. Its working copy is the group "~EditRound.tmp" in the temporary folder.
struct EditedRound {
    RoundEntry round;
    std::string folderPath; // the folder group it came from; empty for a loose round
};

// What selecting a round for editing needs from the application.
struct EditingContext {
    std::string tempPath; // ends with '/'
    int userMode = 0;     // 2 and higher: the round's own object definitions are loaded
    std::string languageCode;
    Q7DefList* definitions = nullptr;
};

class RoundCatalogue {
public:
    explicit RoundCatalogue(UserQuestions& questions);

    // Where the rounds are (ending with '/', UTF-8) and the two-letter language code of the
    // titles and descriptions. Used by every later LoadRoundCatalogue.
    void Configure(std::string roundPath, std::string languageCode);
    const std::string& RoundPath() const { return roundPath_; }
    const std::string& LanguageCode() const { return languageCode_; }

    // Empties both lists and reads the round folder anew. Rounds and folders that cannot be
    // read are named together in one message over `parent`.
    void LoadRoundCatalogue(QWidget* parent = nullptr);
    // Counts the loads: whoever shows indices into the lists can tell that they are stale.
    int LoadCount() const { return loadCount_; }
    // Reads folder `folderIndex` (its Path set) and its rounds; false when its group cannot be
    // opened. Invalid rounds inside are added to `invalidNames` as "folder\entry".
    bool LoadRoundFolder(int folderIndex, std::vector<std::string>& invalidNames);
    // Reads scenario, maker, titles, description and title picture of `round` from the open
    // `group`; false when the group holds no readable scenario record.
    bool LoadRoundEntry(RoundEntry& round, Q7Group& group) const;
    // The message naming the invalid rounds and folders, as shown after a load.
    static QString InvalidNamesMessage(const std::vector<std::string>& invalidNames);

    // The round's file was deleted: it stays in the list, flagged and emptied.
    void MarkRoundDeleted(int roundIndex);

    // Copies round `roundIndex` to the working copy in the temporary folder, makes it the
    // round being edited (`edited`) and exchanges the round's own object definitions. False,
    // leaving `edited` as it was, when the working copy cannot be made.
    bool SelectRoundForEditing(int roundIndex, const EditingContext& context,
                               EditedRound& edited) const;

    // Whether the mission password of `scenario` keeps the round closed, given the user's
    // ';'-separated list of earned passwords.
    static bool IsMissionLocked(const Q7Scenario& scenario, std::string_view passwordList);
    // Adds what the cooperative goal needs to the scenario: gold in the earth and in the
    // layers for gold mining, monsters for the monster hunt.
    static void AddGoalObjects(Q7Scenario& scenario);

    const std::vector<RoundFolderEntry>& Folders() const { return folders_; }
    const std::vector<RoundEntry>& Rounds() const { return rounds_; }
    int FolderCount() const { return static_cast<int>(folders_.size()); }
    int RoundCount() const { return static_cast<int>(rounds_.size()); }
    const RoundFolderEntry* Folder(int index) const;
    const RoundEntry* Round(int index) const;
    // The folder's title in the catalogue's language, else its file title; Latin-1.
    std::string FolderTitle(int folderIndex) const;

    // The working copy of the round being edited in the temporary folder `tempPath`.
    static std::string WorkingCopyPath(const std::string& tempPath);

private:
    UserQuestions& questions_;
    std::string roundPath_;
    std::string languageCode_ = "DE";
    std::vector<RoundFolderEntry> folders_;
    std::vector<RoundEntry> rounds_;
    int loadCount_ = 0;
};

} // namespace brixo

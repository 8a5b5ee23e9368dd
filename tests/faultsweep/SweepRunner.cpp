// Performs one named write of the program in a sandbox folder with the program's own classes,
// the way its windows call them, and prints what the user is told. Exits with 0 when the
// operation reports success, with 1 when it reports a failure.
//
//   faultsweep_runner OPERATION SANDBOX
//
// The sandbox holds game/ (definitions, graphics, names, rounds), players/, temp/ (the private
// temporary folder) and settings.ini. Under the fault shim the runner loads everything first
// and counts only the operation itself (Q7_FAULT_ARM=manual).
#include "ConfigStore.h"
#include "CrewEditing.h"
#include "PlayerRoster.h"
#include "Q7Def.h"
#include "QtConfigStore.h"
#include "RandomSource.h"
#include "RankNameList.h"
#include "RoundCatalogue.h"
#include "RoundSaving.h"
#include "ScriptedUserQuestions.h"
#include "StringTable.h"

#include <QApplication>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr char kUser[] = "Tester";
constexpr char kChangedPlayer[] = "Kunibert";
constexpr char kCrewPlayer[] = "Mathilda";
constexpr char kEditedRound[] = "Duell im Tal.q7s";
constexpr int kExitSaved = 0;
constexpr int kExitNotSaved = 1;

void Tell(const QString& text) {
    std::printf("told: %s\n", text.toUtf8().constData());
}

// Starts or stops the fault shim's counting; nothing without the shim.
void CountCalls(bool on) {
    using Arm = void (*)(int);
    if (const auto arm = reinterpret_cast<Arm>(::dlsym(RTLD_DEFAULT, "q7_fault_arm")))
        arm(on ? 1 : 0);
}

// Everything the operations need, loaded from the sandbox before counting starts.
class Sandbox {
public:
    explicit Sandbox(const QString& root)
        : root_(root.endsWith(u'/') ? root : root + u'/'), settings_(root_ + u"settings.ini"_s),
          config_(settings_,
                  [] { Tell(u"Die Einstellungen konnten nicht gespeichert werden."_s); }),
          playerRanks_(rankNames_), crewRanks_(rankNames_), random_(SeededRandom(7)),
          catalogue_(questions_) {
        playerRanks_.Init(kPlayerRanksSection, ToLatin1(Str(57355)), kPlayerRankFactor);
        crewRanks_.Init(kCrewRanksSection, ToLatin1(Str(57353)), kCrewRankFactor);
        definitions_.LoadFile((Game() + u"Objects.q7g"_s).toStdString(), DefDescription, "DE");
        roster_.LoadAllPlayers(Players());
        roster_.RestoreParticipants(config_);
        catalogue_.Configure(Game().toStdString(), "DE");
        catalogue_.LoadRoundCatalogue();
    }

    QString Game() const { return root_ + u"game/"_s; }
    QString Players() const { return root_ + u"players/"_s; }
    QString Temp() const { return root_ + u"temp/"_s; }

    PlayerFileContext Files() const {
        return {Players(), Game(), kUser, playerRanks_, crewRanks_, definitions_, random_};
    }
    PlayerRoster& Roster() { return roster_; }
    ConfigStore& Config() { return config_; }
    ScriptedUserQuestions& Questions() { return questions_; }

    int PlayerIndex(const std::string& name) const {
        for (int index = 0; index < roster_.Count(); ++index)
            if (roster_.Entry(index).Name() == name)
                return index;
        return -1;
    }
    // The page's values of a player as they are now.
    PlayerProperties PropertiesOf(int index) const {
        const Q7PlayerInfo& info = roster_.Entry(index).info;
        return {roster_.Entry(index).Name(), info.Rank, info.Color, info.Control, info.Side};
    }

    // Chooses the round for editing, as the round page does before the options open.
    bool SelectRound(EditedRound& edited) {
        const EditingContext context{Temp().toStdString(), 0, "DE", &definitions_};
        for (int index = 0; index < catalogue_.RoundCount(); ++index)
            if (QString::fromStdString(catalogue_.Round(index)->fileName)
                    .endsWith(QString::fromUtf8(kEditedRound)))
                return catalogue_.SelectRoundForEditing(index, context, edited);
        return false;
    }
    EditGroupContext EditGroup() const { return {Temp(), kUser, {}, "DE"}; }
    SaveServices Saving(EditedRound& edited) {
        return {EditGroup(), Game(), catalogue_, edited, questions_, false};
    }

private:
    QString root_;
    QtConfigStore settings_;
    RunConfigStore config_;
    // The program writes the default rank names into the settings at its start; here they are
    // kept in memory, so that the settings change only by the operation.
    MemoryConfigStore rankNames_;
    RankNameList playerRanks_;
    RankNameList crewRanks_;
    Q7DefList definitions_;
    RandomSource random_;
    PlayerRoster roster_;
    ScriptedUserQuestions questions_;
    RoundCatalogue catalogue_;
};

// Reports a save the way the player windows do: a failure is told, a success is not.
int Outcome(bool saved, const char* failure) {
    if (saved)
        return kExitSaved;
    Tell(QString::fromUtf8(failure));
    return kExitNotSaved;
}

// The player properties sheet's OK with the values of `properties`.
int ApplyProperties(Sandbox& sandbox, int index, const PlayerProperties& properties) {
    CountCalls(true);
    const PropertiesOutcome outcome =
        sandbox.Roster().ApplyProperties(index, properties, {}, sandbox.Files());
    CountCalls(false);
    if (outcome.moveFailed)
        Tell(u"Der Name konnte nicht geändert werden."_s);
    return Outcome(outcome.saved && !outcome.moveFailed,
                   "Der Spieler konnte nicht gespeichert werden.");
}

int NewPlayer(Sandbox& sandbox) {
    bool saved = false;
    CountCalls(true);
    sandbox.Roster().CreatePlayer(sandbox.Files(), "Neuer Spieler", "", saved);
    CountCalls(false);
    return Outcome(saved, "Der neue Spieler konnte nicht gespeichert werden.");
}

int SavePlayer(Sandbox& sandbox) {
    const int index = sandbox.PlayerIndex(kChangedPlayer);
    PlayerProperties properties = sandbox.PropertiesOf(index);
    properties.color = (properties.color + 1) % 8;
    return ApplyProperties(sandbox, index, properties);
}

int RenamePlayer(Sandbox& sandbox) {
    const int index = sandbox.PlayerIndex(kChangedPlayer);
    PlayerProperties properties = sandbox.PropertiesOf(index);
    properties.name = "Kunigunde";
    return ApplyProperties(sandbox, index, properties);
}

int DeletePlayer(Sandbox& sandbox) {
    CountCalls(true);
    const bool deleted = sandbox.Roster().DeletePlayer(sandbox.PlayerIndex(kChangedPlayer));
    CountCalls(false);
    return Outcome(deleted, "Der Spieler konnte nicht gelöscht werden.");
}

// The crew page changes the crew; the sheet's OK saves the player.
int EditCrew(Sandbox& sandbox, const std::function<void(std::vector<CrewEntry>&)>& edit) {
    const int index = sandbox.PlayerIndex(kCrewPlayer);
    edit(sandbox.Roster().Entry(index).crew);
    return ApplyProperties(sandbox, index, sandbox.PropertiesOf(index));
}

// Taking part is kept in the settings, written when the program ends.
int ToggleParticipation(Sandbox& sandbox) {
    sandbox.Roster().ToggleParticipation(sandbox.PlayerIndex(kChangedPlayer));
    sandbox.Roster().ToggleParticipation(sandbox.PlayerIndex(kCrewPlayer));
    bool failed = false;
    RunConfigStore watched(sandbox.Config(), [&] { failed = true; });
    CountCalls(true);
    sandbox.Roster().SaveParticipants(watched);
    CountCalls(false);
    return failed ? kExitNotSaved : kExitSaved;
}

int EditRound(Sandbox& sandbox) {
    EditedRound edited;
    CountCalls(true);
    const bool selected = sandbox.SelectRound(edited);
    CountCalls(false);
    return Outcome(selected, "Die Runde konnte nicht bearbeitet werden.");
}

// The options of the chosen round, changed: more players.
bool ChangedRound(Sandbox& sandbox, EditedRound& edited) {
    if (!sandbox.SelectRound(edited))
        return false;
    edited.round.scenario.MaxPlayer = 4;
    return true;
}

int WriteRound(Sandbox& sandbox) {
    EditedRound edited;
    if (!ChangedRound(sandbox, edited))
        return Outcome(false, "Die Runde konnte nicht bearbeitet werden.");
    CountCalls(true);
    const EditGroupOutcome outcome = WriteEditGroup(sandbox.EditGroup(), edited);
    CountCalls(false);
    if (!outcome.Written())
        Tell(outcome.failure);
    return outcome.Written() ? kExitSaved : kExitNotSaved;
}

int SaveRoundAs(Sandbox& sandbox) {
    EditedRound edited;
    if (!ChangedRound(sandbox, edited))
        return Outcome(false, "Die Runde konnte nicht bearbeitet werden.");
    sandbox.Questions().Queue(sandbox.Game() + u"Gespeichert.q7s"_s);
    CountCalls(true);
    const std::optional<QString> title = SaveRound(sandbox.Saving(edited), nullptr);
    CountCalls(false);
    for (const ScriptedUserQuestions::Asked& asked : sandbox.Questions().AskedQuestions())
        if (asked.kind == u"message"_s)
            Tell(asked.text);
    return title ? kExitSaved : kExitNotSaved;
}

const std::map<std::string, std::function<int(Sandbox&)>>& Operations() {
    static const std::map<std::string, std::function<int(Sandbox&)>> operations{
        {"player-new", NewPlayer},
        {"player-save", SavePlayer},
        {"player-rename", RenamePlayer},
        {"player-delete", DeletePlayer},
        {"crew-dismiss",
         [](Sandbox& sandbox) {
             return EditCrew(sandbox, [](auto& crew) { DismissCrewMembers(crew, {0}); });
         }},
        {"crew-rename",
         [](Sandbox& sandbox) {
             return EditCrew(sandbox, [](auto& crew) { RenameCrewMember(crew, 0, "Umbenannt"); });
         }},
        {"participants", ToggleParticipation},
        {"round-edit", EditRound},
        {"round-write", WriteRound},
        {"round-save", SaveRoundAs},
    };
    return operations;
}

} // namespace
} // namespace brixo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto& operations = brixo::Operations();
    const auto operation = argc == 3 ? operations.find(argv[1]) : operations.end();
    if (operation == operations.end()) {
        std::fprintf(stderr, "usage: faultsweep_runner OPERATION SANDBOX\n");
        return 2;
    }
    brixo::Sandbox sandbox(QString::fromLocal8Bit(argv[2]));
    const int result = operation->second(sandbox);
    std::fflush(stdout);
    return result;
}

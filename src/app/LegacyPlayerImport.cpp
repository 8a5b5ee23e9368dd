// The menu command that imports Brixo 3 players: the open dialog, the import with its overwrite
// question as a message box, and the message about failures.
#include "LegacyPlayerImport.h"

#include "FrontendApp.h"
#include "LegacyImport.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The import's yes/no questions as message boxes.
class MessageBoxQuestions : public LegacyImportQuestions {
public:
    MessageBoxQuestions(UserQuestions& questions, QWidget* parent)
        : questions_(questions), parent_(parent) {}

    bool AskYesNo(const std::string& question) override {
        return questions_.ShowMessage(parent_, QString::fromLatin1(question), MessageIcon::Question,
                                      MessageButtons::YesNo) == Answer::Yes;
    }

private:
    UserQuestions& questions_;
    QWidget* parent_;
};

// The failure message, followed by the names of the players that could not be written, each in
// double quotes.
QString FailureText(const LegacyImportResult& result) {
    QStringList names;
    for (const std::string& name : result.failed)
        names.append(u'"' + QString::fromLatin1(name) + u'"');
    return names.isEmpty() ? Str(57416) : Str(57416) + u'\n' + names.join(u", "_s) + u'.';
}

// The import itself; true when any player file was written.
bool RunLegacyPlayerImport(FrontendApp& app, QWidget* parent) {
    const PlayerFileContext files = app.PlayerPages().files;
    const std::optional<QString> datFile =
        app.Questions().OpenFile(parent, Str(57387), files.gamePath);
    if (!datFile)
        return false;
    const LegacyImportTarget target{files.playerFolder.toStdString(), ToLatin1(Str(57417)),
                                    ToLatin1(Str(57367))};
    MessageBoxQuestions questions(app.Questions(), parent);
    const LegacyImportResult result = ImportLegacyPlayers(
        datFile->toStdString(), target, questions,
        LegacyImportRules{files.playerRanks, files.crewRanks, files.definitions});
    if (!result.Succeeded())
        app.Questions().ShowMessage(parent, FailureText(result), MessageIcon::Exclamation);
    return !result.imported.empty();
}

} // namespace

void ImportLegacyPlayers(FrontendApp& app, QWidget* parent,
                         const std::function<void()>& showRoster) {
    // Imported players join the roster by loading the whole player folder again.
    if (RunLegacyPlayerImport(app, parent))
        app.ReloadPlayers(showRoster);
}

} // namespace brixo

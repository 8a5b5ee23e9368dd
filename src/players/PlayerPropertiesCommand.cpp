// The player properties command.
#include "PlayerPropertiesCommand.h"

#include "PlayerPropertiesSheet.h"
#include "PlayerServices.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QDir>

namespace brixo {
namespace {

constexpr int kReadOnlyMedium = 57501;

} // namespace

void RunPlayerProperties(PlayerServices& services, int rosterIndex, QWidget* parent) {
    // The read-only check comes before the index check, so on such a medium the refusal is shown
    // even for an index outside the roster, and no sheet is opened.
    if (services.readOnlyMedium) {
        services.questions.ShowMessage(parent, Str(kReadOnlyMedium), MessageIcon::Stop);
        return;
    }
    // An index outside the roster ends the command silently: there is no message and no sheet.
    if (!services.roster.IsValidIndex(rosterIndex))
        return;
    PlayerPropertiesSheet sheet(services, rosterIndex, parent);
    if (sheet.exec() != QDialog::Accepted)
        return;
    // Only an accepted sheet reaches here, so Cancel never writes. The roster takes the values,
    // may rename the file and then saves it, and reports each failure as a flag in the outcome.
    const PropertiesOutcome outcome = services.roster.ApplyProperties(
        rosterIndex, sheet.Properties(), sheet.Portrait(), services.files);
    // This is read after ApplyProperties, so it is the new path when the file was moved and the
    // old path when the move failed.
    const QString file = QDir::toNativeSeparators(services.roster.Entry(rosterIndex).path);
    // The renaming message says the player was saved under the old name: not when it was not.
    if (outcome.moveFailed && outcome.saved)
        services.questions.ShowMessage(parent, FormatText(Str("X.PlayerNotRenamed"), {file}),
                                       MessageIcon::Exclamation);
    // The picture chosen on the page could not be read at save time. The player was saved without
    // it, and the message names the picture's path, not the player file.
    if (outcome.portraitMissing)
        services.questions.ShowMessage(
            parent,
            FormatText(Str("X.PortraitMissing"), {QDir::toNativeSeparators(sheet.Portrait().path)}),
            MessageIcon::Exclamation);
    // This check comes last, so a Stop message can follow the other warnings. With `saved` false,
    // the renaming warning above was skipped.
    if (!outcome.saved)
        services.questions.ShowMessage(parent, FormatText(Str("X.PlayerNotSaved"), {file}),
                                       MessageIcon::Stop);
}

} // namespace brixo

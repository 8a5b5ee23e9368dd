// Writing the round being edited on the round options: into its working copy before a start,
// and as a new round file for "Speichern...".
#pragma once

#include "RoundSaving.h"

#include <QString>
#include <optional>

class QWidget;

namespace brixo {

class FrontendApp;
class OptionsView;

class EditedRoundWriter {
public:
    EditedRoundWriter(FrontendApp& app, OptionsView& options);

    // Stores the pages into the record and writes it into the working copy before a start.
    // Writing adds the goal objects and the program's version to the record; a round that the
    // user did not edit stays unedited by that.
    EditGroupOutcome WriteWorkingCopy();
    // Asks for a file name and saves the round there; the title of the saved round, or nothing
    // when the user cancelled or the save failed (the user was told why). A saved round counts
    // as unedited from then on.
    std::optional<QString> SaveAsNewRound(QWidget* parent);

private:
    EditGroupContext EditGroup() const;

    FrontendApp& app_;
    OptionsView& options_;
};

} // namespace brixo

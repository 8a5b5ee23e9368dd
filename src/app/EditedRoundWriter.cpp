// Writing the round being edited into its working copy and into a new round file.
#include "EditedRoundWriter.h"

#include "FrontendApp.h"
#include "OptionsView.h"
#include "StringTable.h"

namespace brixo {

EditedRoundWriter::EditedRoundWriter(FrontendApp& app, OptionsView& options)
    : app_(app), options_(options) {}

EditGroupContext EditedRoundWriter::EditGroup() const {
    // The option pages that keep values of their own store them into the record first.
    return {app_.Paths().temp, ToLatin1(app_.UserName()), [this] { options_.StorePages(); },
            app_.Catalogue().LanguageCode()};
}

EditGroupOutcome EditedRoundWriter::WriteWorkingCopy() {
    const bool modified = options_.IsModified();
    EditGroupOutcome written = WriteEditGroup(EditGroup(), app_.RoundBeingEdited());
    if (!modified)
        options_.MarkUnmodified();
    return written;
}

std::optional<QString> EditedRoundWriter::SaveAsNewRound(QWidget* parent) {
    const SaveServices services{EditGroup(),      app_.Paths().round,
                                app_.Catalogue(), app_.RoundBeingEdited(),
                                app_.Questions(), app_.ReadOnlyMedium()};
    // A save reads the catalogue anew, even a failed one.
    std::optional<QString> title = SaveRound(services, parent);
    if (title)
        options_.MarkUnmodified();
    return title;
}

} // namespace brixo

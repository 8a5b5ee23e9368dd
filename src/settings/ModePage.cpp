// The page "Modus": the user mode that decides how many controls the frontend shows.
#include "ModePage.h"

#include "ConfigKeys.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace brixo {

// currentMode_ is the mode the program runs in, taken from the services rather than read from the
// settings file; Fill shows it and Store compares the choice against it.
ModePage::ModePage(const SheetServices& services, SheetOutcome& outcome, QWidget* parent)
    : TabPage(parent), config_(services.config), questions_(services.questions), outcome_(outcome),
      currentMode_(services.userMode) {
    QGroupBox* group = MakeGroup(this, kDialogId, 1);
    // Beginner, advanced, professional: the user modes 0, 1, 2.
    mode_ = std::make_unique<RadioChoice>(group, static_cast<QBoxLayout*>(group->layout()),
                                          kDialogId, QList<int>{1242, 1240, 1241});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

ModePage::~ModePage() = default;

void ModePage::Fill() {
    mode_->Show(currentMode_);
}

void ModePage::Store() {
    const int mode = mode_->Value(currentMode_);
    config::Write(config_, config::general::kUserMode, mode);
    // The warning comes only on a rise to professional from a lower mode: from 1 to 2 it shows,
    // from 2 to 2 it does not. The mode is already written when it shows.
    if (mode == config::general::kProfessionalMode &&
        currentMode_ < config::general::kProfessionalMode)
        questions_.ShowMessage(this, Str(57498), MessageIcon::Exclamation);
    // The outcome gets the mode even when it is unchanged.
    outcome_.userMode = mode;
}

} // namespace brixo

// The page "Modus": the user mode that decides how many controls the frontend shows.
#pragma once

#include "PageControls.h"
#include "SettingsPage.h"

#include <memory>

namespace brixo {

class ModePage : public SettingsPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 141;
    static constexpr int kProfessional = 2;

    ModePage(const SheetContext& context, QWidget* parent);
    ~ModePage() override;

    int DialogId() const override { return kDialogId; }
    void Store(SheetOutcome& outcome) override;

private:
    ConfigStore& config_;
    UserQuestions& questions_;
    const int currentMode_;
    std::unique_ptr<RadioChoice> mode_;
};

} // namespace brixo

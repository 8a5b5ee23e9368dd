// The page "Modus": the user mode that decides how many controls the frontend shows.
#pragma once

#include "PageControls.h"
#include "SheetServices.h"
#include "TabPage.h"

#include <memory>

namespace brixo {

class ModePage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 141;

    // OK puts the chosen mode into `outcome`.
    ModePage(const SheetServices& services, SheetOutcome& outcome, QWidget* parent);
    ~ModePage() override;

    int DialogId() const override { return kDialogId; }
    void Store() override;

protected:
    void Fill() override;

private:
    ConfigStore& config_;
    UserQuestions& questions_;
    SheetOutcome& outcome_;
    const int currentMode_;
    std::unique_ptr<RadioChoice> mode_;
};

} // namespace brixo

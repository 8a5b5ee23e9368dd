// The page "Grafik": the engine's display options.
#pragma once

#include "PageControls.h"
#include "SettingsPage.h"

#include <memory>

namespace brixo {

class GraphicsPage : public SettingsPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 139;

    GraphicsPage(const SheetContext& context, QWidget* parent);
    ~GraphicsPage() override;

    int DialogId() const override { return kDialogId; }
    void Store(SheetOutcome& outcome) override;

private:
    ConfigStore& config_;
    std::unique_ptr<RadioChoice> resolution_;
    std::unique_ptr<RadioChoice> smoke_;
    int storedResolution_;
    int storedSmoke_;
    QList<BoundCheckBox> switches_;
};

} // namespace brixo

// The page "Grafik": the engine's display options.
#pragma once

#include "PageControls.h"
#include "SheetServices.h"
#include "TabPage.h"

#include <memory>

namespace brixo {

// The sheet loads the page as it adds its tab, and passes it on at OK only if that tab was shown.
class GraphicsPage : public TabPage {
    Q_OBJECT

public:
    // DialogId reports this number; the sheet takes the tab's caption from text 0 of this dialog
    // and finds the page by it.
    static constexpr int kDialogId = 139;

    GraphicsPage(const SheetServices& services, QWidget* parent);
    ~GraphicsPage() override;

    int DialogId() const override { return kDialogId; }
    void Store() override;

protected:
    void Fill() override;

private:
    ConfigStore& config_;
    std::unique_ptr<RadioChoice> resolution_;
    std::unique_ptr<RadioChoice> smoke_;
    int storedResolution_ = 0;
    int storedSmoke_ = 0;
    QList<BoundCheckBox> switches_;
};

} // namespace brixo

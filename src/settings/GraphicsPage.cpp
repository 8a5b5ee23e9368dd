// The page "Grafik": the engine's display options.
#include "GraphicsPage.h"

#include "ControlHints.h"
#include "StringTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brixo {

using namespace config::graphics;

// switches_ pairs each check box's control number with the setting it stands for; MakeCheckBoxes,
// LoadCheckBoxes and StoreCheckBoxes all walk this one list.
GraphicsPage::GraphicsPage(const SheetServices& services, QWidget* parent)
    : TabPage(parent),
      config_(services.config), switches_{
                                    {1204, kAnnounceDeath},    {1206, kAnnounceStuck},
                                    {1238, kLargeSkydefs},     {1239, kMergeSplitscreens},
                                    {1275, kTrackProjectiles}, {1262, kShowBaseCommandOptions},
                                    {1207, kColorAnimation}} {
    auto* layout = new QHBoxLayout(this);
    auto* choices = new QVBoxLayout;
    QGroupBox* resolution = MakeGroup(this, kDialogId, 1);
    // The cast relies on the group's layout being a box layout; RadioChoice receives it with the
    // four control numbers of the choices.
    resolution_ =
        std::make_unique<RadioChoice>(resolution, static_cast<QBoxLayout*>(resolution->layout()),
                                      kDialogId, QList<int>{1254, 1255, 1256, 1257});
    // The smallest resolution is no longer offered; a stored one is still shown.
    EnableUnless(resolution_->Button(0), Str("X.OffResolutionRetired"));
    QGroupBox* smoke = MakeGroup(this, kDialogId, 2);
    smoke_ = std::make_unique<RadioChoice>(smoke, static_cast<QBoxLayout*>(smoke->layout()),
                                           kDialogId, QList<int>{1264, 1265, 1266});
    choices->addWidget(resolution);
    choices->addWidget(smoke);
    choices->addStretch(1);

    auto* boxes = new QVBoxLayout;
    MakeCheckBoxes(switches_, kDialogId, this, boxes);
    boxes->addStretch(1);
    layout->addLayout(choices);
    // The check boxes take the spare width, while the radio groups keep their own.
    layout->addLayout(boxes, 1);
}

GraphicsPage::~GraphicsPage() = default;

void GraphicsPage::Fill() {
    // The values read here are kept so that Store can hand them to Value.
    storedResolution_ = config::ReadInt(config_, kResolution);
    storedSmoke_ = config::ReadInt(config_, kSmoke);
    resolution_->Show(storedResolution_);
    smoke_->Show(storedSmoke_);
    LoadCheckBoxes(switches_, config_);
}

void GraphicsPage::Store() {
    // Store relies on Fill having run, so that storedSmoke_ and storedResolution_ hold the values
    // read from the configuration rather than −1.
    StoreCheckBoxes(switches_, config_);
    config::Write(config_, kSmoke, smoke_->Value(storedSmoke_));
    config::Write(config_, kResolution, resolution_->Value(storedResolution_));
}

} // namespace brixo

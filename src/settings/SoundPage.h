// The page "Sound": the engine's sound options and the menu's music and sound effects.
#pragma once

#include "PageControls.h"
#include "SheetServices.h"
#include "TabPage.h"

class QCheckBox;

namespace brixo {

class SoundPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 143;

    // OK puts the menu's music and sound effects into `outcome`.
    SoundPage(const SheetServices& services, SheetOutcome& outcome, QWidget* parent);

    int DialogId() const override { return kDialogId; }
    void Store() override;

protected:
    void Fill() override;

private:
    void OnSoundToggled(bool on);
    void OnSpeechToggled(bool on);
    void OnVolumeControl();

    ConfigStore& config_;
    UserQuestions& questions_;
    RememberedSoundStates& remembered_;
    SheetOutcome& outcome_;
    const bool menuMusicOn_;
    const bool menuSamplesOn_;
    bool storedLoops_ = false;
    bool storedSubtitles_ = false;
    QList<BoundCheckBox> game_;
    QCheckBox* menuSamples_;
    QCheckBox* menuMusic_;
};

} // namespace brixo

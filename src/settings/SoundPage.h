// The page "Sound": the engine's sound options and the menu's music and sound effects.
#pragma once

#include "PageControls.h"
#include "SettingsPage.h"

class QCheckBox;

namespace brixo {

class SoundPage : public SettingsPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 143;

    SoundPage(const SheetContext& context, QWidget* parent);

    int DialogId() const override { return kDialogId; }
    void Store(SheetOutcome& outcome) override;

private:
    void OnSoundClicked(bool on);
    void OnSpeechClicked(bool on);
    void OnVolumeControl();

    ConfigStore& config_;
    UserQuestions& questions_;
    RememberedSoundStates& remembered_;
    const bool storedLoops_;
    const bool storedSubtitles_;
    QList<BoundCheckBox> game_;
    QCheckBox* menuSamples_;
    QCheckBox* menuMusic_;
};

} // namespace brixo

// The page "Sound": the engine's sound options and the menu's music and sound effects.
#include "SoundPage.h"

#include "ControlHints.h"
#include "StringTable.h"
#include "UserQuestions.h"
#include "VolumeControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brixo {
namespace {

using namespace config::sound;

enum GameSwitch { Sound, SoundLoops, Music, Speech, Subtitles };

} // namespace

SoundPage::SoundPage(const SheetServices& services, SheetOutcome& outcome, QWidget* parent)
    : TabPage(parent), config_(services.config), questions_(services.questions),
      remembered_(services.soundStates), outcome_(outcome), menuMusicOn_(services.menuMusic),
      menuSamplesOn_(services.menuSamples), game_{{1271, kRXSound},
                                                  {1269, kRXSoundLoops},
                                                  {1270, kRXMusic},
                                                  {1272, kRXSpeech},
                                                  {1273, kRXSubtitles}} {
    QGroupBox* game = MakeGroup(this, kDialogId, 1);
    MakeCheckBoxes(game_, kDialogId, game, static_cast<QBoxLayout*>(game->layout()));
    // The partners follow the boxes' state, however it changed: by mouse, keyboard or assistive
    // technology.
    connect(game_[Sound].box, &QCheckBox::toggled, this, &SoundPage::OnSoundToggled);
    connect(game_[Speech].box, &QCheckBox::toggled, this, &SoundPage::OnSpeechToggled);

    QGroupBox* menu = MakeGroup(this, kDialogId, 2);
    menuSamples_ = MakeCheckBox(menu, kDialogId, 1268);
    menuMusic_ = MakeCheckBox(menu, kDialogId, 1267);
    menu->layout()->addWidget(menuSamples_);
    menu->layout()->addWidget(menuMusic_);

    QPushButton* volume = MakePushButton(this, kDialogId, 1274);
    connect(volume, &QPushButton::clicked, this, &SoundPage::OnVolumeControl);

    auto* right = new QVBoxLayout;
    right->addWidget(menu);
    right->addStretch(1);
    right->addWidget(volume);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(game);
    left->addStretch(1);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

void SoundPage::Fill() {
    storedLoops_ = config::ReadInt(config_, kRXSoundLoops) != 0;
    storedSubtitles_ = config::ReadInt(config_, kRXSubtitles) != 0;
    LoadCheckBoxes(game_, config_);
    menuSamples_->setChecked(menuSamplesOn_);
    menuMusic_->setChecked(menuMusicOn_);
}

// Without sound effects the looping effects are always off; the state they had is remembered
// for the whole run and comes back with the sound effects.
void SoundPage::OnSoundToggled(bool on) {
    QCheckBox* loops = game_[SoundLoops].box;
    if (!remembered_.soundLoops)
        remembered_.soundLoops = storedLoops_;
    if (on) {
        loops->setChecked(*remembered_.soundLoops);
    } else {
        remembered_.soundLoops = loops->isChecked();
        loops->setChecked(false);
    }
    EnableUnless(loops, on ? QString() : Str("X.OffOnlyWithSound"));
}

// Without speech the subtitles are always on; their state is remembered like the loops'.
void SoundPage::OnSpeechToggled(bool on) {
    QCheckBox* subtitles = game_[Subtitles].box;
    if (!remembered_.subtitles)
        remembered_.subtitles = storedSubtitles_;
    if (on) {
        subtitles->setChecked(*remembered_.subtitles);
    } else {
        remembered_.subtitles = subtitles->isChecked();
        subtitles->setChecked(true);
    }
    EnableUnless(subtitles, on ? QString() : Str("X.OffOnlyWithSpeech"));
}

void SoundPage::OnVolumeControl() {
    if (!OpenVolumeControl())
        questions_.ShowMessage(this, DialogLabel(kDialogId, 3), MessageIcon::Information);
}

void SoundPage::Store() {
    outcome_.menuMusic = menuMusic_->isChecked();
    outcome_.menuSamples = menuSamples_->isChecked();
    config::Write(config_, kFEMusic, outcome_.menuMusic ? 1 : 0);
    config::Write(config_, kFESamples, outcome_.menuSamples ? 1 : 0);
    StoreCheckBoxes(game_, config_);
}

} // namespace brixo

// The welcome dialog at start, and the same picture without buttons as the splash screen.
#include "WelcomeDialog.h"

#include "FrontendApp.h"
#include "HelpViewer.h"
#include "RoundStart.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "WindowBackground.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr QSize kWindowSize{550, 413};
constexpr QSize kButtonSize{140, 27};
// How long the splash waits for the window system to map it; a window system that never does
// must not hold up the start.
constexpr int kMappingWaitMs = 2000;

struct ButtonPlace {
    int id;
    QPoint topLeft;
};
// Melee demo, settlement demo, welcome help, start the game.
constexpr ButtonPlace kButtons[] = {
    {1159, {10, 330}}, {1160, {40, 370}}, {1162, {395, 330}}, {1161, {365, 370}}};

} // namespace

WelcomeDialog::WelcomeDialog(FrontendApp& app)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), app_(app) {
    setObjectName(u"dlg134"_s);
    setWindowTitle(Str(57344));
    setWindowIcon(ProgramIcon());
    setFixedSize(kWindowSize);
    background_.LoadResource(123);
    new WindowBackground(this, &background_);
    QMap<int, SkinnedButton*> buttons;
    for (const ButtonPlace& place : kButtons) {
        SkinnedButton* button = app.Look().MakeButton(this, place.id, DialogText(134, place.id));
        button->setGeometry(QRect(place.topLeft, kButtonSize));
        buttons.insert(place.id, button);
    }
    connect(buttons[1159], &QPushButton::clicked, this,
            [this] { PlayDemoRound(MeleeDemoFile(app_.Paths().round)); });
    connect(buttons[1160], &QPushButton::clicked, this,
            [this] { PlayDemoRound(SettlementDemoFile(app_.Paths().round)); });
    connect(buttons[1162], &QPushButton::clicked, this, &WelcomeDialog::OpenWelcomeHelp);
    buttons[1161]->setDefault(true);
    buttons[1161]->setFocus();
    connect(buttons[1161], &QPushButton::clicked, this, &QDialog::accept);
    CentreOnScreen(*this);
}

void WelcomeDialog::ShowAsSplash() {
    for (QPushButton* button : findChildren<QPushButton*>())
        button->hide();
    setModal(false);
    show();
    // The window is mapped a moment after show(); until then nothing can be painted into it.
    // The timer only wakes the wait up should the mapping never come.
    QTimer wakeUp;
    wakeUp.start(kMappingWaitMs);
    const QDeadlineTimer deadline(kMappingWaitMs);
    while (!windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    KeepPainted();
}

void WelcomeDialog::KeepPainted() {
    if (!isVisible())
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void WelcomeDialog::CloseSplash() {
    hide();
}

void WelcomeDialog::PlayDemoRound(const QString& roundFile) {
    PlayDemo(app_.EnginePaths(), app_.Questions(), roundFile, this);
}

void WelcomeDialog::OpenWelcomeHelp() {
    app_.Help().ShowKeyword(Str(57393));
}

} // namespace brixo

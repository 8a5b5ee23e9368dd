// The welcome dialog at start, and the same picture without buttons as the splash screen.
#pragma once

#include "Dib.h"

#include <QDialog>

namespace brixo {

class FrontendApp;

class WelcomeDialog : public QDialog {
    Q_OBJECT

public:
    explicit WelcomeDialog(FrontendApp& app);

    // Shows the picture without buttons as the splash screen: waits until the window system has
    // mapped the window, then paints it, so the picture stands before the loading begins.
    void ShowAsSplash();
    // Between the loading steps: paints what the window system asked for meanwhile (a window
    // that covered the splash has moved away) and the whole picture again. Input stays queued.
    void KeepPainted();
    void CloseSplash();

private:
    void PlayDemoRound(const QString& roundFile);
    void OpenWelcomeHelp();

    FrontendApp& app_;
    Dib background_;
};

} // namespace brixo

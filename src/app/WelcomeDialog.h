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

    // Shows the picture without buttons, without waiting, painted at once.
    void ShowAsSplash();
    void CloseSplash();

private:
    void OpenWelcomeHelp();

    FrontendApp& app_;
    Dib background_;
};

} // namespace brixo

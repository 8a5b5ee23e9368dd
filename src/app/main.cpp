// The program brixo4: the Brixo 4 menu frontend.
#include "AppEnvironment.h"
#include "Clock.h"
#include "FrontendApp.h"
#include "QtConfigStore.h"
#include "QtUserQuestions.h"
#include "Skin.h"
#include "VersionInfo.h"

#include <QApplication>

// Stamps the program with the file version "4, 1, 0, 14" through the marker macro.
BRIXO_FILE_VERSION_MARKER("4, 1, 0, 14");

int main(int argc, char* argv[]) {
    // Qt needs the QApplication before any widget exists; declared first, it is also destroyed
    // last.
    QApplication application(argc, argv);
    brixo::SystemClock clock;
    brixo::QtConfigStore config;
    brixo::Skin skin;
    // `questions` keeps references to `clock` and `skin`, which are declared before it and so are
    // destroyed after it.
    brixo::QtUserQuestions questions(clock, skin);
    brixo::FrontendApp app(brixo::AppEnvironment::FromSystem(), config, questions, clock, skin);
    return app.Run();
}

// The Start button and the demo buttons.
#include "RoundStart.h"

#include "RoundCatalogue.h"
#include "RoundLog.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

void Call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

// Runs `run` with `window` out of sight; an engine that could not be started is named
// afterwards. The window is minimised rather than hidden: hiding a dialog ends the modal loop
// it runs in, which would end the program (main window) or the start-up's welcome.
EngineResult RunHidden(QWidget* window, UserQuestions& questions, const QString& program,
                       const std::function<EngineResult()>& run) {
    const Qt::WindowStates shownAs = window->windowState();
    window->setWindowState(shownAs | Qt::WindowMinimized);
    // The window system hears of it before the wait for the engine blocks the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const EngineResult result = run();
    window->setWindowState(shownAs & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    if (!result.started)
        questions.ShowMessage(window, FormatText(Str("X.EngineNotStarted"), {program}),
                              MessageIcon::Stop);
    return result;
}

// Keeps the run's log and does what its exit code asks for. True when the user wants the same
// command line run again.
bool AfterRun(const QString& logPath, const QString& title, const EngineResult& result, bool replay,
              UserQuestions& questions, const RoundStartHooks& hooks) {
    if (result.started)
        KeepRoundLog(logPath, title, QDateTime::currentDateTime());
    switch (ReactionTo(result, replay)) {
    case AfterEngine::ShowLog:
        return ShowRoundLog(logPath, questions, hooks.window);
    case AfterEngine::Evaluate:
        Call(hooks.evaluate);
        break;
    case AfterEngine::Nothing:
        break;
    }
    return false;
}

} // namespace

void StartRound(const LaunchServices& services, const LaunchRequest& request,
                const RoundStartHooks& hooks) {
    RoundLauncher launcher(services);
    const std::optional<PreparedLaunch> launch = launcher.Prepare(request, hooks.window);
    if (!launch)
        return;
    // The error dialog may ask for the same command line again.
    for (bool again = true; again;) {
        ClearRoundLog(services.paths.logPath);
        Call(hooks.stopMusic);
        const EngineResult result =
            RunHidden(hooks.window, services.questions, launch->command.program,
                      [&] { return launcher.Run(*launch); });
        Call(hooks.startMusic);
        again = AfterRun(services.paths.logPath, launch->title, result, launch->replay,
                         services.questions, hooks);
    }
    if (launch->recorded) {
        services.catalogue.LoadRoundCatalogue(hooks.window);
        Call(hooks.catalogueReloaded);
    }
}

void PlayDemo(const LaunchPaths& paths, UserQuestions& questions, const QString& roundFile,
              QWidget* dialog) {
    const EngineCommand command = DemoCommand(paths.gamePath, roundFile);
    const RoundStartHooks hooks{dialog, {}, {}, {}, {}};
    for (bool again = true; again;) {
        ClearRoundLog(paths.logPath);
        const EngineResult result =
            RunHidden(dialog, questions, command.program, [&] { return RunEngine(command); });
        again = AfterRun(paths.logPath, QFileInfo(roundFile).completeBaseName(), result, true,
                         questions, hooks);
    }
}

QString MeleeDemoFile(const QString& roundPath) {
    return roundPath + u"demos.q7f/melee.q7s"_s;
}

QString SettlementDemoFile(const QString& roundPath) {
    return roundPath + u"demos.q7f/settle.q7s"_s;
}

} // namespace brixo

// The Start button and the demo buttons.
#include "RoundStart.h"

#include "RoundCatalogue.h"
#include "RoundLog.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>
#include <cstring>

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

// The line on how the engine ended when it did not end by itself; empty when it did.
QString HowTheEngineEnded(const EngineResult& result) {
    if (result.signal == 0)
        return {};
    const char* name = ::sigabbrev_np(result.signal);
    return FormatText(
        Str("X.EngineSignal"),
        {QString::number(result.signal), name ? u"SIG"_s + QString::fromLatin1(name) : u"?"_s});
}

// Keeps the run's log and does what its exit code asks for. True when the user wants the same
// command line run again.
bool AfterRun(const RunLog& log, const QString& logPath, const QString& title,
              const EngineResult& result, bool replay, UserQuestions& questions, QWidget* window,
              const std::function<void()>& evaluate) {
    if (result.started)
        KeepRoundLog(log, logPath, title, QDateTime::currentDateTime());
    switch (ReactionTo(result, replay)) {
    case AfterEngine::ShowLog:
        return ShowRoundLog(log.File(), {log.Written(), HowTheEngineEnded(result)}, questions,
                            window);
    case AfterEngine::Evaluate:
        Call(evaluate);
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
    const std::function<void()> evaluate = [&] {
        if (hooks.evaluate)
            hooks.evaluate(launch->players);
    };
    // The error dialog may ask for the same command line again.
    for (bool again = true; again;) {
        if (!launcher.MoveWorkingCopyAside(request)) {
            services.questions.ShowMessage(
                hooks.window, FormatText(Str("X.WorkingCopyFailed"), {launcher.WorkingCopy()}),
                MessageIcon::Stop);
            return;
        }
        const RunLog log(services.paths.logPath);
        Call(hooks.stopMusic);
        const EngineResult result =
            RunHidden(hooks.window, services.questions, launch->command.program,
                      [&] { return RunEngine(launch->command); });
        Call(hooks.startMusic);
        const bool movedBack = launcher.MoveWorkingCopyBack();
        if (!movedBack)
            services.questions.ShowMessage(
                hooks.window,
                FormatText(Str("X.WorkingCopyNotBack"),
                           {launcher.RunningWorkingCopy(), launcher.WorkingCopy()}),
                MessageIcon::Exclamation);
        // A run again would erase the working copy that is still under its running name.
        again = AfterRun(log, services.paths.logPath, launch->title, result, launch->replay,
                         services.questions, hooks.window, evaluate) &&
                movedBack;
    }
    if (launch->recorded) {
        services.catalogue.LoadRoundCatalogue(hooks.window);
        Call(hooks.catalogueReloaded);
    }
}

void PlayDemo(const LaunchPaths& paths, UserQuestions& questions, const QString& roundFile,
              QWidget* dialog) {
    const EngineCommand command = DemoCommand(paths.gamePath, roundFile);
    for (bool again = true; again;) {
        const RunLog log(paths.logPath);
        const EngineResult result =
            RunHidden(dialog, questions, command.program, [&] { return RunEngine(command); });
        again = AfterRun(log, paths.logPath, QFileInfo(roundFile).completeBaseName(), result, true,
                         questions, dialog, {});
    }
}

QString MeleeDemoFile(const QString& roundPath) {
    return roundPath + u"demos.q7f/melee.q7s"_s;
}

QString SettlementDemoFile(const QString& roundPath) {
    return roundPath + u"demos.q7f/settle.q7s"_s;
}

} // namespace brixo

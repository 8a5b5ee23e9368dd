// The Start button and the demo buttons.
#include "RoundStart.h"

#include "RoundCatalogue.h"
#include "RoundLog.h"
#include "StringTable.h"
#include "UserQuestions.h"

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
    window->showMinimized();
    const EngineResult result = run();
    window->showNormal();
    window->raise();
    window->activateWindow();
    if (!result.started)
        questions.ShowMessage(window, FormatText(Str("X.EngineNotStarted"), {program}),
                              MessageIcon::Stop);
    return result;
}

} // namespace

void StartRound(const LaunchServices& services, const LaunchRequest& request,
                const RoundStartHooks& hooks) {
    RoundLauncher launcher(services);
    const std::optional<PreparedLaunch> launch = launcher.Prepare(request, hooks.window);
    if (!launch)
        return;
    Call(hooks.stopMusic);
    const EngineResult result = RunHidden(hooks.window, services.questions, launch->command.program,
                                          [&] { return launcher.Run(*launch); });
    Call(hooks.startMusic);
    switch (ReactionTo(result, launch->replay)) {
    case AfterEngine::ShowLog:
        ShowRoundLog(services.paths.logPath, services.questions, hooks.window);
        break;
    case AfterEngine::Evaluate:
        Call(hooks.evaluate);
        break;
    case AfterEngine::Nothing:
        break;
    }
    if (launch->recorded) {
        services.catalogue.LoadRoundCatalogue(hooks.window);
        Call(hooks.catalogueReloaded);
    }
}

void PlayDemo(const LaunchPaths& paths, UserQuestions& questions, const QString& roundFile,
              QWidget* dialog) {
    const EngineCommand command = DemoCommand(paths.gamePath, roundFile);
    const EngineResult result =
        RunHidden(dialog, questions, command.program, [&] { return RunEngine(command); });
    if (ReactionTo(result, true) == AfterEngine::ShowLog)
        ShowRoundLog(paths.logPath, questions, dialog);
}

QString MeleeDemoFile(const QString& roundPath) {
    return roundPath + u"demos.q7f/melee.q7s"_s;
}

QString SettlementDemoFile(const QString& roundPath) {
    return roundPath + u"demos.q7f/settle.q7s"_s;
}

} // namespace brixo

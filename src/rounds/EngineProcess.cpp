// Runs the engine and waits for it.
#include "EngineProcess.h"

#include "EngineCommand.h"

#include <QFileInfo>
#include <QProcess>

namespace brixo {

AfterEngine ReactionTo(const EngineResult& result, bool replay) {
    if (!result.started)
        return AfterEngine::Nothing;
    if (result.exitCode == 0 || result.signal != 0)
        return AfterEngine::ShowLog;
    if (result.exitCode == 2 && !replay)
        return AfterEngine::Evaluate;
    return AfterEngine::Nothing;
}

EngineResult RunEngine(const EngineCommand& command) {
    EngineResult result;
    const QFileInfo program(command.program);
    if (!program.isFile() || !program.isExecutable())
        return result;
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    // The engine's output goes where the frontend's goes, as with an inherited console.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return result;
    result.started = true;
    process.waitForFinished(-1);
    if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    } else {
        // After a crash the process's code is the number of the signal that ended it.
        result.signal = process.exitCode();
    }
    return result;
}

} // namespace brixo

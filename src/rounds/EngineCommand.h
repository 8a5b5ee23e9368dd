// The engine's two command lines: the text the engine is given (shown and logged exactly as it
// stands) and the program with its arguments that the process is started with.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace brixo {

class PlayerRoster;

struct EngineCommand {
    QString program;       // game path + "Brixo.q7x"
    QStringList arguments; // the quoted parts of the text, without their quotation marks
    QString text;          // the whole command line
};

inline constexpr char16_t kEngineProgram[] = u"Brixo.q7x";

// A round for the participants' player files (in side order), optionally as a replay and
// recorded into `recordFile` (empty: not recorded).
EngineCommand RoundCommand(const QString& gamePath, const QString& roundFile,
                           const QStringList& playerFiles, bool replay, const QString& recordFile);
// A demo round played as a replay.
EngineCommand DemoCommand(const QString& gamePath, const QString& roundFile);

// The roster indices of the participants ordered by their side 0 to 3, roster order within a
// side; a participant with any other side is left out.
std::vector<int> ParticipantsBySide(const PlayerRoster& roster);

} // namespace brixo

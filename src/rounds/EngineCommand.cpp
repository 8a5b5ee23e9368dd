// The engine's two command lines.
#include "EngineCommand.h"

#include "PlayerRoster.h"

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Sides are numbered 0 to 3; ParticipantsBySide scans exactly these.
constexpr int kSides = 4;

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Appends one quoted argument to the text and to the argument list.
void AddQuoted(EngineCommand& command, const QString& argument) {
    // The text gets the argument wrapped in quotes after a space, while the argument list keeps it
    // bare for QProcess.
    command.text += u' ' + Quoted(argument);
    command.arguments.append(argument);
}

EngineCommand Begin(const QString& gamePath) {
    EngineCommand command;
    // Plain concatenation, so gamePath must already end with '/'.
    command.program = gamePath + QString::fromUtf16(kEngineProgram);
    command.text = command.program;
    return command;
}

} // namespace

EngineCommand RoundCommand(const QString& gamePath, const QString& roundFile,
                           const QStringList& playerFiles, bool replay, const QString& recordFile) {
    EngineCommand command = Begin(gamePath);
    // Argument order: round file, player files as given, then /Replay, then /Record:file as one
    // argument.
    AddQuoted(command, roundFile);
    for (const QString& player : playerFiles)
        AddQuoted(command, player);
    if (replay)
        AddQuoted(command, u"/Replay"_s);
    if (!recordFile.isEmpty())
        AddQuoted(command, u"/Record:"_s + recordFile);
    return command;
}

EngineCommand DemoCommand(const QString& gamePath, const QString& roundFile) {
    EngineCommand command = Begin(gamePath);
    // Here /replay stands unquoted and before the round file, unlike RoundCommand's trailing
    // quoted /Replay.
    command.text += u" /replay"_s;
    command.arguments.append(u"/replay"_s);
    AddQuoted(command, roundFile);
    return command;
}

std::vector<int> ParticipantsBySide(const PlayerRoster& roster) {
    std::vector<int> players;
    // Side is the outer loop, so the roster is scanned once per side. Participants on sides 2, 0,
    // 2 at indices 0, 1, 2 give [1, 0, 2].
    for (int side = 0; side < kSides; ++side)
        for (int index = 0; index < roster.Count(); ++index) {
            const PlayerEntry& player = roster.Entry(index);
            if (player.participating && player.info.Side == side)
                players.push_back(index);
        }
    return players;
}

} // namespace brixo

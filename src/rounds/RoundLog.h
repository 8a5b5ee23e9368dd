// The engine's log "Brixo4.log" after a failed round, and the error dialog (135) that shows it.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <optional>

namespace brixo {

class UserQuestions;

inline constexpr char16_t kRoundLogName[] = u"Brixo4.log";
// More than this many bytes of a log are not shown: a huge log must not freeze the dialog.
inline constexpr qint64 kShownLogBytes = 256 * 1024;
inline constexpr qint64 kShownLogTailBytes = 64 * 1024; // of them from the end of a longer log
// The folder inside the log path that keeps the logs of the latest engine runs, and how many.
inline constexpr char16_t kLogHistoryFolder[] = u"Logs/";
inline constexpr int kKeptLogs = 20;

// The log as the dialog shows it: its bytes as text (UTF-8 when they are that, else Latin-1),
// control characters other than tab and line breaks shown as '?'. A log longer than
// kShownLogBytes shows its beginning and its last kShownLogTailBytes with a note between them.
// Nothing when the file cannot be opened.
std::optional<QString> ReadRoundLog(const QString& path);

// Keeps a copy of the engine's log as "<time> <round title>.log" in the log history folder and
// removes all but the newest kKeptLogs there. Nothing happens when the engine left no log.
void KeepRoundLog(const QString& logPath, const QString& roundTitle, const QDateTime& when);
// Removes the last run's log before the engine runs again, so that a run that writes no log is
// not shown the log of an earlier one. That log was kept in the history after its own run.
void ClearRoundLog(const QString& logPath);

// Dialog 135 "Brixo 4 Fehler": the log text in a read-only edit (1163), OK and, when offered,
// "Erneut starten", which ends the dialog with kRunAgain.
class RoundErrorDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRunAgain = 2;

    RoundErrorDialog(const QString& logText, bool offerRunAgain, QWidget* parent);
};

// Shows log path + "Brixo4.log" in the error dialog, or string 57410 when there is none. True
// when the user asked to run the same command line again.
bool ShowRoundLog(const QString& logPath, UserQuestions& questions, QWidget* parent,
                  bool offerRunAgain = true);

} // namespace brixo

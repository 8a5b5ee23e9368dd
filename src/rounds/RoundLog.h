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

// The engine's log of one run. Before the run the log of an earlier one is removed; one that
// cannot be removed stays known, so that it is never taken for this run's log.
class RunLog {
public:
    // Removes log path + "Brixo4.log" left by an earlier run.
    explicit RunLog(const QString& logPath);

    const QString& File() const { return file_; }
    // After the run: the engine wrote the log in this run.
    bool Written() const;

private:
    struct Stamp {
        quint64 inode = 0;
        qint64 changedSeconds = 0, changedNanoseconds = 0;
    };
    static std::optional<Stamp> StampOf(const QString& file);

    QString file_;
    std::optional<Stamp> leftOver_; // the earlier log that could not be removed
};

// Keeps the run's log as "<time> <round title>.log" in the log history folder, cut as the error
// dialog shows it, and removes all but the newest kKeptLogs there. Nothing happens when this run
// wrote no log.
void KeepRoundLog(const RunLog& log, const QString& logPath, const QString& roundTitle,
                  const QDateTime& when);

// Dialog 135 "Brixo 4 Fehler": the log text in a read-only edit (1163), OK and, when offered,
// "Erneut starten", which ends the dialog with kRunAgain.
class RoundErrorDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRunAgain = 2;

    RoundErrorDialog(const QString& logText, bool offerRunAgain, QWidget* parent);
};

// How the engine's run ended, for the log shown after it.
struct RunEnding {
    bool logWritten = true; // the log file is this run's
    QString how;            // one line when the engine did not end by itself, else empty
};

// Shows the run's log in the error dialog, the line on how the engine ended above it. Without a
// log of this run string 57410 is shown instead, for an empty one a message that says so. True
// when the user asked to run the same command line again.
bool ShowRoundLog(const QString& logFile, const RunEnding& ending, UserQuestions& questions,
                  QWidget* parent, bool offerRunAgain = true);

} // namespace brixo

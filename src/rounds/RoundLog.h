// The engine's log "Brixo4.log" after a failed round, and the error dialog (135) that shows it.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

namespace brixo {

class UserQuestions;

inline constexpr char16_t kRoundLogName[] = u"Brixo4.log";
// More than this many bytes of a log are not shown: a huge log must not freeze the dialog.
inline constexpr qint64 kShownLogBytes = 256 * 1024;

// The log as the dialog shows it: its bytes as text (UTF-8 when they are that, else Latin-1),
// control characters other than tab and line breaks shown as '?', cut after kShownLogBytes
// with a note saying so. Nothing when the file cannot be opened.
std::optional<QString> ReadRoundLog(const QString& path);

// Dialog 135 "Brixo 4 Fehler": the log text in a read-only edit (1163) and OK.
class RoundErrorDialog : public QDialog {
    Q_OBJECT

public:
    RoundErrorDialog(const QString& logText, QWidget* parent);
};

// Shows log path + "Brixo4.log" in the error dialog, or string 57410 when there is none.
void ShowRoundLog(const QString& logPath, UserQuestions& questions, QWidget* parent);

} // namespace brixo

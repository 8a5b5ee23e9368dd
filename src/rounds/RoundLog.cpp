// The engine's log and the error dialog that shows it.
#include "RoundLog.h"

#include "StringTable.h"
#include "UserQuestions.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Only the initial size; the dialog can still be resized.
constexpr QSize kDialogSize{520, 340};

QString DecodeLog(const QByteArray& bytes) {
    // Any invalid UTF-8 sequence makes the whole log decode as Latin-1 instead, which accepts
    // every byte.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A binary log must not turn into invisible or layout-breaking characters.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t')
            c = u'?';
    return text;
}

// A round title made fit to be part of a file name.
QString FileNamePart(QString title) {
    // Slashes and control characters become '_', then the title is cut to 100 characters.
    for (QChar& c : title)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return title.left(100);
}

// A log as the error dialog shows it: whole, or its beginning and its end.
struct LogExcerpt {
    // The first bytes of the log, or the whole log when it was not cut.
    QByteArray head;
    QByteArray tail; // empty unless cut
    // The file's full size when it was read, used for the note even when only part of the file is
    // kept.
    qint64 size = 0;
    bool cut = false;

    // All three figures are whole kilobytes by integer division, so a 1500-byte head counts as 1.
    QString CutNote() const {
        return FormatText(Str("X.LogCut"), {QString::number(head.size() / 1024),
                                            QString::number(kShownLogTailBytes / 1024),
                                            QString::number(size / 1024)});
    }
};

std::optional<LogExcerpt> ReadExcerpt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    LogExcerpt excerpt;
    excerpt.size = file.size();
    // A log no larger than kShownLogBytes is read whole and not marked cut.
    if (excerpt.size <= kShownLogBytes) {
        excerpt.head = file.readAll();
        return excerpt;
    }
    // An engine writes its error last: a long log keeps its beginning and its end.
    excerpt.cut = true;
    // The head gets kShownLogBytes minus the tail's share, so head and tail together stay within
    // kShownLogBytes.
    excerpt.head = file.read(kShownLogBytes - kShownLogTailBytes);
    file.seek(excerpt.size - kShownLogTailBytes);
    excerpt.tail = file.read(kShownLogTailBytes);
    // The tail starts at a character, not inside one.
    while (!excerpt.tail.isEmpty() && (static_cast<uchar>(excerpt.tail.front()) & 0xC0) == 0x80)
        excerpt.tail.remove(0, 1);
    return excerpt;
}

} // namespace

RunLog::RunLog(const QString& logPath) : file_(logPath + QString::fromUtf16(kRoundLogName)) {
    // The old log is deleted. Only a file that survives deletion gets a stamp; when none is there,
    // stat fails and leftOver_ stays empty.
    if (!QFile::remove(file_))
        leftOver_ = StampOf(file_);
}

std::optional<RunLog::Stamp> RunLog::StampOf(const QString& file) {
    struct stat info {};
    // stat reports the inode and the status change time; nothing when the file is missing.
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return std::nullopt;
    return Stamp{info.st_ino, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

bool RunLog::Written() const {
    const std::optional<Stamp> now = StampOf(file_);
    // Without a surviving old file, any log present now counts as written.
    if (!now)
        return false;
    // Every write changes the file's change time; a new file has a new number.
    return !leftOver_ || now->inode != leftOver_->inode ||
           now->changedSeconds != leftOver_->changedSeconds ||
           now->changedNanoseconds != leftOver_->changedNanoseconds;
}

void KeepRoundLog(const RunLog& log, const QString& logPath, const QString& roundTitle,
                  const QDateTime& when) {
    // A log the run did not write is not archived, so an old log is never stored twice.
    if (!log.Written())
        return;
    const std::optional<LogExcerpt> excerpt = ReadExcerpt(log.File());
    if (!excerpt)
        return;
    const QString folder = logPath + QString::fromUtf16(kLogHistoryFolder);
    QDir().mkpath(folder);
    // The time comes first, so that the names sort from the oldest to the newest.
    QFile kept(folder + when.toString(u"yyyy-MM-dd HH-mm-ss-zzz"_s) + u' ' +
               FileNamePart(roundTitle) + u".log"_s);
    if (kept.open(QIODevice::WriteOnly)) {
        kept.write(excerpt->head);
        if (excerpt->cut)
            kept.write("\n\n" + excerpt->CutNote().toUtf8() + "\n\n" + excerpt->tail);
    }
    kept.close();
    // Sorted by name, so the first names are the oldest. The loop deletes from the front until
    // kKeptLogs remain: with kKeptLogs + 2 files, indices 0 and 1 go.
    const QStringList names = QDir(folder).entryList({u"*.log"_s}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + kKeptLogs < names.size(); ++i)
        QFile::remove(folder + names[i]);
}

std::optional<QString> ReadRoundLog(const QString& path) {
    const std::optional<LogExcerpt> excerpt = ReadExcerpt(path);
    if (!excerpt)
        return std::nullopt;
    // Head and tail are decoded separately, so each falls back to Latin-1 on its own.
    if (!excerpt->cut)
        return DecodeLog(excerpt->head);
    return DecodeLog(excerpt->head) + u"\n\n"_s + excerpt->CutNote() + u"\n\n"_s +
           DecodeLog(excerpt->tail);
}

RoundErrorDialog::RoundErrorDialog(const QString& logText, bool offerRunAgain, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"dlg135"_s);
    setWindowTitle(Str("D135.0"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Str("D135.s1"), this);
    layout->addWidget(label);
    auto* log = new QPlainTextEdit(this);
    log->setObjectName(u"1163"_s);
    log->setReadOnly(true);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No wrapping keeps each engine line on one row; the scroll bars handle width.
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the log for OK instead of being typed into it.
    log->setTabChangesFocus(true);
    log->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    log->setPlainText(logText);
    log->setAccessibleName(label->text());
    label->setBuddy(log);
    layout->addWidget(log, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(Str("D135.1"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"1"_s);
    ok->setDefault(true);
    if (offerRunAgain) {
        QPushButton* again = buttons->addButton(Str("X.RunAgain"), QDialogButtonBox::ActionRole);
        again->setObjectName(u"RunAgain"_s);
        // done with kRunAgain gives exec a result distinct from accept and reject.
        connect(again, &QPushButton::clicked, this, [this] { done(kRunAgain); });
    }
    layout->addWidget(buttons);
    // OK accepts; closing the window or pressing Escape rejects. Neither returns kRunAgain.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(kDialogSize);
    ok->setFocus();
}

bool ShowRoundLog(const QString& logFile, const RunEnding& ending, UserQuestions& questions,
                  QWidget* parent, bool offerRunAgain) {
    // A non-empty description of the ending is placed above the log or message, followed by a
    // blank line.
    const QString how = ending.how.isEmpty() ? QString() : ending.how + u"\n\n"_s;
    // When the log was not written or cannot be opened, the message uses text 57410. A readable
    // but empty log names its path instead.
    const std::optional<QString> log =
        ending.logWritten ? ReadRoundLog(logFile) : std::optional<QString>();
    if (!log || log->isEmpty()) {
        const QString text = log ? FormatText(Str("X.LogEmpty"), {logFile}) : Str(57410);
        questions.ShowMessage(parent, how + text, MessageIcon::Exclamation);
        return false;
    }
    RoundErrorDialog dialog(how + *log, offerRunAgain, parent);
    // True only when the user chose the run-again button.
    return dialog.exec() == RoundErrorDialog::kRunAgain;
}

} // namespace brixo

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

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr QSize kDialogSize{520, 340};

QString DecodeLog(const QByteArray& bytes) {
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
    for (QChar& c : title)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return title.left(100);
}

} // namespace

void KeepRoundLog(const QString& logPath, const QString& roundTitle, const QDateTime& when) {
    const QString log = logPath + QString::fromUtf16(kRoundLogName);
    if (!QFile::exists(log))
        return;
    const QString folder = logPath + QString::fromUtf16(kLogHistoryFolder);
    QDir().mkpath(folder);
    // The time comes first, so that the names sort from the oldest to the newest.
    QFile::copy(log, folder + when.toString(u"yyyy-MM-dd HH-mm-ss-zzz"_s) + u' ' +
                         FileNamePart(roundTitle) + u".log"_s);
    const QStringList kept = QDir(folder).entryList({u"*.log"_s}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + kKeptLogs < kept.size(); ++i)
        QFile::remove(folder + kept[i]);
}

void ClearRoundLog(const QString& logPath) {
    QFile::remove(logPath + QString::fromUtf16(kRoundLogName));
}

std::optional<QString> ReadRoundLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() <= kShownLogBytes)
        return DecodeLog(file.readAll());
    // An engine writes its error last: a long log shows its beginning and its end.
    const QByteArray head = file.read(kShownLogBytes - kShownLogTailBytes);
    file.seek(file.size() - kShownLogTailBytes);
    QByteArray tail = file.read(kShownLogTailBytes);
    // The tail starts at a character, not inside one.
    while (!tail.isEmpty() && (static_cast<uchar>(tail.front()) & 0xC0) == 0x80)
        tail.remove(0, 1);
    return DecodeLog(head) + u"\n\n"_s +
           FormatText(Str("X.LogCut"), {QString::number(head.size() / 1024),
                                        QString::number(kShownLogTailBytes / 1024),
                                        QString::number(file.size() / 1024)}) +
           u"\n\n"_s + DecodeLog(tail);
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
        connect(again, &QPushButton::clicked, this, [this] { done(kRunAgain); });
    }
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(kDialogSize);
    ok->setFocus();
}

bool ShowRoundLog(const QString& logPath, UserQuestions& questions, QWidget* parent,
                  bool offerRunAgain) {
    const std::optional<QString> log = ReadRoundLog(logPath + QString::fromUtf16(kRoundLogName));
    if (!log) {
        questions.ShowMessage(parent, Str(57410), MessageIcon::Exclamation);
        return false;
    }
    RoundErrorDialog dialog(*log, offerRunAgain, parent);
    return dialog.exec() == RoundErrorDialog::kRunAgain;
}

} // namespace brixo

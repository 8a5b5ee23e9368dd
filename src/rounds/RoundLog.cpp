// The engine's log and the error dialog that shows it.
#include "RoundLog.h"

#include "StringTable.h"
#include "UserQuestions.h"

#include <QDialogButtonBox>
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

} // namespace

std::optional<QString> ReadRoundLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kShownLogBytes);
    QString text = DecodeLog(bytes);
    if (!file.atEnd())
        text += u"\n\n"_s + FormatText(Str("X.LogCut"), {QString::number(bytes.size() / 1024),
                                                         QString::number(file.size() / 1024)});
    return text;
}

RoundErrorDialog::RoundErrorDialog(const QString& logText, QWidget* parent) : QDialog(parent) {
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
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(kDialogSize);
    ok->setFocus();
}

void ShowRoundLog(const QString& logPath, UserQuestions& questions, QWidget* parent) {
    const std::optional<QString> log = ReadRoundLog(logPath + QString::fromUtf16(kRoundLogName));
    if (!log) {
        questions.ShowMessage(parent, Str(57410), MessageIcon::Exclamation);
        return;
    }
    RoundErrorDialog dialog(*log, parent);
    dialog.exec();
}

} // namespace brixo

// The program's questions as real dialogs.
#include "QtUserQuestions.h"

#include "Clock.h"
#include "ConfirmMessageDialog.h"
#include "FontChoiceDialog.h"
#include "StringTable.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Any value outside the four listed cases falls through to a box without an icon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// Turns pairs of "description|patterns" into Qt's filter syntax; for example
// "Players|*.dat;*.q7d|All|*.*" becomes "Players (*.dat *.q7d);;All (*.*)". A trailing part
// without a partner is dropped.
QString FileDialogFilter(const QString& filter) {
    const QList<QString> parts = filter.split(u'|', Qt::SkipEmptyParts);
    QList<QString> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + u" ("_s + QString(parts[i + 1]).replace(u';', u' ') + u')');
    return filters.join(u";;"_s);
}

// Only the first pattern of the first pair counts: "Rounds|*.q7r;*.bak" gives "q7r", while "*.*"
// or a pattern not starting with "*." gives an empty suffix, which leaves typed names unchanged.
QString FilterSuffix(const QString& filter) {
    const QList<QString> parts = filter.split(u'|', Qt::SkipEmptyParts);
    if (parts.size() < 2 || !parts[1].startsWith(u"*."_s))
        return {};
    const QString suffix = parts[1].mid(2).section(u';', 0, 0);
    return suffix.contains(u'*') || suffix.contains(u'?') ? QString() : suffix;
}

Answer QtUserQuestions::ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                    MessageButtons buttons, const QString& title) {
    // An empty title falls back to the program's standard title string.
    QMessageBox box(BoxIcon(icon), title.isEmpty() ? Str(57344) : title, text,
                    QMessageBox::NoButton, parent);
    if (buttons == MessageButtons::SaveDiscardCancel) {
        // The desktop's own buttons in the desktop's order, with Escape as Cancel.
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return Answer::Save;
        case QMessageBox::Discard:
            return Answer::Discard;
        default:
            return Answer::Cancel;
        }
    }
    if (buttons == MessageButtons::YesNo) {
        QPushButton* yes = box.addButton(Str("D0.6"), QMessageBox::YesRole);
        box.setDefaultButton(yes);
        box.addButton(Str("D0.7"), QMessageBox::NoRole);
        box.exec();
        // Anything but the Yes button answers No, including Escape and the close box.
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    QPushButton* ok = box.addButton(Str("D0.1"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    if (buttons == MessageButtons::OkCancel)
        box.setEscapeButton(box.addButton(Str("D0.2"), QMessageBox::RejectRole));
    box.exec();
    // A box with only OK always answers Ok however it is closed; with OK and Cancel, only a click
    // on OK gives Ok.
    return buttons == MessageButtons::Ok || box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

ConfirmationReply QtUserQuestions::ShowConfirmation(QWidget* parent, int messageId,
                                                    bool withCancel) {
    // The festive look is offered at most once per object, and only on the first day of a month by
    // the clock; the flag is cleared even when the day does not match.
    const bool festive = firstConfirmation_ && clock_.Today().day() == 1;
    firstConfirmation_ = false;
    ConfirmMessageDialog dialog(messageId, withCancel, festive, skin_, parent);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The "don't show again" choice is returned on Cancel as well as on OK.
    return {ok ? Answer::Ok : Answer::Cancel, dialog.DontShowAgain()};
}

std::optional<QString> QtUserQuestions::OpenFile(QWidget* parent, const QString& filter,
                                                 const QString& folder) {
    const QString file = QFileDialog::getOpenFileName(parent, {}, folder, FileDialogFilter(filter));
    // A cancelled dialog returns an empty name, which becomes no file.
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

std::optional<QString> QtUserQuestions::SaveFile(QWidget* parent, const QString& filter,
                                                 const QString& proposal) {
    QFileDialog dialog(parent, {}, proposal, FileDialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without extension gets the filter's before the dialog checks whether it
    // exists, so the question about replacing a file is asked for the file really written.
    dialog.setDefaultSuffix(FilterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected file is returned.
    return dialog.selectedFiles().constFirst();
}

bool QtUserQuestions::ConfirmReplace(QWidget* parent, const QString& file) {
    // The text comes from the file dialog's own translation context, so it reads like the replace
    // question of Qt's built-in dialogs.
    const QString text =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(file).fileName());
    // No is the default button, so Enter alone never replaces a file.
    return QMessageBox::warning(parent, Str(57344), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtUserQuestions::InputText(QWidget* parent, const QString& title,
                                                  const QString& label, const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    // Cancel gives no value, while an accepted empty field gives an empty string.
    return ok ? std::optional(text) : std::nullopt;
}

std::optional<QFont> QtUserQuestions::ChooseFont(QWidget* parent, const QFont& initial,
                                                 int minPointSize, int maxPointSize) {
    FontChoiceDialog dialog(initial, minPointSize, maxPointSize, parent);
    // A rejected dialog gives no font; otherwise the dialog's chosen font is returned.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenFont();
}

} // namespace brixo

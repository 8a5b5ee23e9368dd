// Every question the program asks the user goes through this interface, so that tests can answer
// them from a script while the program shows real dialogs.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace brixo {

enum class MessageIcon { Stop, Exclamation, Information, Question };
// SaveDiscardCancel: the platform's question before unsaved changes would be lost.
enum class MessageButtons { Ok, OkCancel, YesNo, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

// What the confirmation dialog returns: the button and the state of its check box
// "do not show this message again".
struct ConfirmationReply {
    Answer answer = Answer::Cancel;
    bool dontShowAgain = false;
};

class UserQuestions {
public:
    virtual ~UserQuestions() = default;

    // A message box with an icon; the title is the program's title when empty.
    virtual Answer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok,
                               const QString& title = {}) = 0;
    // The confirmation dialog for string `messageId`, with or without a Cancel button.
    virtual ConfirmationReply ShowConfirmation(QWidget* parent, int messageId, bool withCancel) = 0;
    // File dialogs; `filter` is in the string table's form "Description|*.ext||". The save
    // dialog opens on `proposal` (a folder, or a file name in its folder) and returns an
    // existing file only after the user confirmed that it is to be replaced.
    virtual std::optional<QString> OpenFile(QWidget* parent, const QString& filter,
                                            const QString& folder) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const QString& filter,
                                            const QString& proposal) = 0;
    // The save dialog's question whether the existing `file` is to be replaced, for a name that
    // got its extension only after the dialog had closed. True when the user agreed.
    virtual bool ConfirmReplace(QWidget* parent, const QString& file) = 0;
    virtual std::optional<QString> InputText(QWidget* parent, const QString& title,
                                             const QString& label, const QString& initial) = 0;
    // A face among the installed fonts and a size of `minPointSize`..`maxPointSize` points.
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, int minPointSize,
                                            int maxPointSize) = 0;
};

} // namespace brixo

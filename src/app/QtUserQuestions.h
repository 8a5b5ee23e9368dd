// The program's questions as real dialogs.
#pragma once

#include "UserQuestions.h"

namespace brixo {

class Clock;
class Skin;

class QtUserQuestions : public UserQuestions {
public:
    QtUserQuestions(const Clock& clock, const Skin& skin) : clock_(clock), skin_(skin) {}

    Answer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                       MessageButtons buttons, const QString& title) override;
    // The first confirmation dialog of a run that opens on the first day of a month gets the
    // captions "Jein" and "Vielleicht".
    ConfirmationReply ShowConfirmation(QWidget* parent, int messageId, bool withCancel) override;
    std::optional<QString> OpenFile(QWidget* parent, const QString& filter,
                                    const QString& folder) override;
    std::optional<QString> SaveFile(QWidget* parent, const QString& filter,
                                    const QString& proposal) override;
    // The file dialog's own question, in its words.
    bool ConfirmReplace(QWidget* parent, const QString& file) override;
    std::optional<QString> InputText(QWidget* parent, const QString& title, const QString& label,
                                     const QString& initial) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, int minPointSize,
                                    int maxPointSize) override;

private:
    const Clock& clock_;
    const Skin& skin_;
    bool firstConfirmation_ = true;
};

// A filter of the form "Description|*.ext|Other|*.x;*.y||" as Qt's "Description (*.ext);;...".
QString FileDialogFilter(const QString& filter);
// The extension of the filter's first pattern ("q7s" of "Description|*.q7s||"); empty when it
// has wildcards or there is none.
QString FilterSuffix(const QString& filter);

} // namespace brixo

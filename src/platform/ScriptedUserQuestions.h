// Answers the program's questions from a script and records what was asked: the user of tests.
#pragma once

#include "UserQuestions.h"

#include <QList>
#include <deque>
#include <functional>
#include <variant>

namespace brixo {

class ScriptedUserQuestions : public UserQuestions {
public:
    // One recorded question: its kind ("message", "confirmation", "open", "save", "replace",
    // "input", "font") and its text (the message, the string id of a confirmation, the filter
    // or label, the existing file to replace; for a font the face with the sizes offered,
    // "Arial 8..10"). A save dialog also records the file or folder it proposed.
    struct Asked {
        QString kind;
        QString text;
        QString proposal = {};
    };
    using Reply = std::variant<Answer, ConfirmationReply, QString, QFont>;

    // Queues the reply to the next question. A question without a queued reply of the right
    // kind is answered as cancelled (Answer::Cancel / No / no file, text or font). A save dialog
    // answered with an existing file asks whether to replace it ("replace", as ConfirmReplace
    // does): Answer::Yes returns that file, anything else goes back to the dialog, which takes the
    // next queued file.
    void Queue(Reply reply);
    // Runs `watcher` with every question as it is asked, before it is answered: a test can look
    // at the screen at the moment the program waits for the user.
    void WhenAsked(std::function<void(const Asked&)> watcher) { watcher_ = std::move(watcher); }
    const QList<Asked>& AskedQuestions() const { return asked_; }
    int Count(const QString& kind) const;

    Answer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                       MessageButtons buttons, const QString& title) override;
    ConfirmationReply ShowConfirmation(QWidget* parent, int messageId, bool withCancel) override;
    std::optional<QString> OpenFile(QWidget* parent, const QString& filter,
                                    const QString& folder) override;
    std::optional<QString> SaveFile(QWidget* parent, const QString& filter,
                                    const QString& proposal) override;
    bool ConfirmReplace(QWidget* parent, const QString& file) override;
    std::optional<QString> InputText(QWidget* parent, const QString& title, const QString& label,
                                     const QString& initial) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, int minPointSize,
                                    int maxPointSize) override;

private:
    template <typename T> std::optional<T> Next(Asked asked);

    std::deque<Reply> replies_;
    QList<Asked> asked_;
    std::function<void(const Asked&)> watcher_;
};

} // namespace brixo

// Answers the program's questions from a script and records what was asked.
#include "ScriptedUserQuestions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace brixo {

// Out of line: gcc's inlining of the variant's move into callers gives a false warning about
// an uninitialised text.
void ScriptedUserQuestions::Queue(Reply reply) {
    // The reply is moved into the queue; questions take replies from its front, in the order they
    // were queued.
    replies_.push_back(std::move(reply));
}

// Every question is recorded, including those answered by a fallback, so the count includes
// questions no reply was queued for.
int ScriptedUserQuestions::Count(const QString& kind) const {
    return static_cast<int>(std::count_if(asked_.begin(), asked_.end(),
                                          [&](const Asked& a) { return a.kind == kind; }));
}

// The question is recorded and shown to the watcher before any reply is looked at. A front reply
// of another type is not consumed: it stays queued for a later question of its kind.
template <typename T> std::optional<T> ScriptedUserQuestions::Next(Asked asked) {
    asked_.push_back(asked);
    if (watcher_)
        watcher_(asked);
    if (replies_.empty() || !std::holds_alternative<T>(replies_.front()))
        return std::nullopt;
    T reply = std::get<T>(replies_.front());
    replies_.pop_front();
    return reply;
}

Answer ScriptedUserQuestions::ShowMessage(QWidget*, const QString& text, MessageIcon,
                                          MessageButtons buttons, const QString&) {
    // YesNo falls back to No, Ok to Ok, and OkCancel and SaveDiscardCancel to Cancel.
    const Answer fallback = buttons == MessageButtons::YesNo ? Answer::No
                            : buttons == MessageButtons::Ok  ? Answer::Ok
                                                             : Answer::Cancel;
    return Next<Answer>({u"message"_s, text}).value_or(fallback);
}

ConfirmationReply ScriptedUserQuestions::ShowConfirmation(QWidget*, int messageId, bool) {
    // The default reply is Cancel with the check box cleared.
    return Next<ConfirmationReply>({u"confirmation"_s, QString::number(messageId)})
        .value_or(ConfirmationReply{});
}

std::optional<QString> ScriptedUserQuestions::OpenFile(QWidget*, const QString& filter,
                                                       const QString&) {
    return Next<QString>({u"open"_s, filter});
}

std::optional<QString> ScriptedUserQuestions::SaveFile(QWidget*, const QString& filter,
                                                       const QString& proposal) {
    // Each pass records one "save" question. A missing reply or a file that does not exist ends
    // the loop at once. An existing file is returned only when the queued "replace" answer is Yes;
    // otherwise the next queued text is tried.
    for (;;) {
        const std::optional<QString> file = Next<QString>({u"save"_s, filter, proposal});
        if (!file || !QFileInfo::exists(*file) || ConfirmReplace(nullptr, *file))
            return file;
    }
}

bool ScriptedUserQuestions::ConfirmReplace(QWidget*, const QString& file) {
    // An empty optional compares unequal to Yes, so a missing reply refuses the replacement.
    return Next<Answer>({u"replace"_s, file}) == Answer::Yes;
}

std::optional<QString> ScriptedUserQuestions::InputText(QWidget*, const QString&,
                                                        const QString& label, const QString&) {
    return Next<QString>({u"input"_s, label});
}

std::optional<QFont> ScriptedUserQuestions::ChooseFont(QWidget*, const QFont& initial,
                                                       int minPointSize, int maxPointSize) {
    return Next<QFont>(
        {u"font"_s, u"%1 %2..%3"_s.arg(initial.family()).arg(minPointSize).arg(maxPointSize)});
}

} // namespace brixo

// Asks a question or shows a hint that the user may have switched off for good.
#include "AskConfirmation.h"

#include "ConfigKeys.h"
#include "UserQuestions.h"

namespace brixo {

bool AskConfirmation(ConfigStore& config, UserQuestions& questions, int messageId, bool withCancel,
                     QWidget* parent) {
    const auto key = config::showdlgs::ShowMessage(messageId);
    if (config::ReadInt(config, key) == 0)
        return true;
    const ConfirmationReply reply = questions.ShowConfirmation(parent, messageId, withCancel);
    config::Write(config, key, reply.dontShowAgain ? 0 : 1);
    return reply.answer == Answer::Ok;
}

} // namespace brixo

// Asks a question or shows a hint that the user may have switched off for good.
#pragma once

class QWidget;

namespace brixo {

class ConfigStore;
class UserQuestions;

// Shows the confirmation `messageId` unless it was switched off ("ShowDlgs"/<id> = 0), and
// remembers the dialog's check box. True when the answer is OK, which a switched-off question
// counts as.
bool AskConfirmation(ConfigStore& config, UserQuestions& questions, int messageId, bool withCancel,
                     QWidget* parent);

} // namespace brixo

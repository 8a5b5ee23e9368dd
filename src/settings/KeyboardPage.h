// The page "Tastatur": the keys of the ten commands in four keyboard blocks, so that up to four
// players can share one keyboard.
#pragma once

#include "KeyTable.h"
#include "SheetServices.h"
#include "TabPage.h"

class QButtonGroup;
class QLabel;

namespace brixo {

class KeyField;

class KeyboardPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 140;

    KeyboardPage(const SheetServices& services, QWidget* parent);

    int DialogId() const override { return kDialogId; }
    void Store() override;

    int CurrentBlock() const { return block_; }

protected:
    // Reads all keys and shows the first block, dropping the edits shown.
    void Fill() override;

private:
    // Saves the block shown (unless its edits are to be dropped) and shows block `block`.
    void SwitchToBlock(int block);
    void ResetAll();
    void OnKeyChanged(int command, int code);
    void ShowConflicts();

    ConfigStore& config_;
    UserQuestions& questions_;
    KeyTable keys_;
    int block_ = 1;
    bool skipSaving_ = true;
    QButtonGroup* blocks_;
    QList<KeyField*> fields_;
    QList<QLabel*> conflicts_;
};

} // namespace brixo

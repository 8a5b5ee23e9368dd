// The page "Tastatur": the keys of the ten commands in four keyboard blocks.
#include "KeyboardPage.h"

#include "CommandRows.h"
#include "KeyField.h"
#include "PageControls.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brixo {
namespace {

constexpr int kFirstBlockButton = 1212;
constexpr int kResetButton = 1216;
constexpr int kResetQuestion = 57438;
constexpr int kConflictLabel = 3;
// The commands stand in two columns of five rows; a row of conflict text under each.
constexpr int kRowsPerColumn = 5;

} // namespace

KeyboardPage::KeyboardPage(const SheetServices& services, QWidget* parent)
    : TabPage(parent), config_(services.config), questions_(services.questions),
      blocks_(new QButtonGroup(this)) {

    auto* blockColumn = new QVBoxLayout;
    for (int block = 1; block <= KeyTable::kBlocks; ++block) {
        QRadioButton* button = MakeRadioButton(this, kDialogId, kFirstBlockButton + block - 1);
        blocks_->addButton(button, block);
        blockColumn->addWidget(button);
    }
    blockColumn->addStretch(1);
    QPushButton* reset = MakePushButton(this, kDialogId, kResetButton);
    blockColumn->addWidget(reset);
    // The block follows the buttons' state, however it changed: by mouse, keyboard or assistive
    // technology. A button checked for the block already shown changes nothing.
    connect(blocks_, &QButtonGroup::idToggled, this, [this](int block, bool on) {
        if (on && block != block_)
            SwitchToBlock(block);
    });
    connect(reset, &QPushButton::clicked, this, &KeyboardPage::ResetAll);

    auto* commands = new QWidget(this);
    auto* grid = new QGridLayout(commands);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const Command& command : Commands()) {
        auto* field = new KeyField(commands);
        field->setObjectName(QString::number(command.keyControl));
        auto* conflict = new QLabel(commands);
        conflict->setWordWrap(true);
        conflict->setForegroundRole(QPalette::Highlight);
        const int row = (command.number - 1) % kRowsPerColumn * 2;
        const int column = (command.number - 1) / kRowsPerColumn * 3;
        AddCommandRow(grid, row, column, command, kDialogId, command.keyControl, field);
        grid->addWidget(conflict, row + 1, column + 1, 1, 2);
        connect(field, &KeyField::CodeChanged, this,
                [this, number = command.number](int code) { OnKeyChanged(number, code); });
        fields_.append(field);
        conflicts_.append(conflict);
    }
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(kRowsPerColumn * 2, 1);
    // The block choice, the fields in command order, then "Alle zurücksetzen".
    setTabOrder(fields_.last(), reset);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(blockColumn);
    layout->addWidget(commands, 1);
}

void KeyboardPage::Fill() {
    keys_.Load(config_);
    skipSaving_ = true;
    SwitchToBlock(1);
    blocks_->button(1)->setChecked(true);
}

void KeyboardPage::SwitchToBlock(int block) {
    if (!skipSaving_)
        keys_.StoreBlock(config_, block_);
    skipSaving_ = false;
    block_ = block;
    keys_.LoadBlock(config_, block_);
    for (int command = 1; command <= KeyTable::kCommands; ++command)
        fields_[command - 1]->SetCode(keys_.Code(block_, command));
    ShowConflicts();
}

void KeyboardPage::ResetAll() {
    if (questions_.ShowMessage(this, Str(kResetQuestion), MessageIcon::Exclamation,
                               MessageButtons::OkCancel) != Answer::Ok)
        return;
    config::WriteDefaultKeyboard(config_);
    // The edits shown are dropped in favour of the defaults.
    Fill();
}

void KeyboardPage::OnKeyChanged(int command, int code) {
    keys_.SetCode(block_, command, code);
    ShowConflicts();
}

void KeyboardPage::ShowConflicts() {
    for (int command = 1; command <= KeyTable::kCommands; ++command) {
        KeyField* field = fields_[command - 1];
        QLabel* label = conflicts_[command - 1];
        const auto other = keys_.OtherPlaceOfKey({block_, command});
        const QString text =
            other ? Formatted(DialogLabel(kDialogId, kConflictLabel), other->block,
                              PlainCaption(kDialogId, Commands()[other->command - 1].keyControl))
                  : QString();
        label->setText(text);
        field->setAccessibleDescription(text);
        // A key held twice is marked in the field itself too.
        field->setStyleSheet(other ? QStringLiteral("QLineEdit { border: 2px solid #c00000; }")
                                   : QString());
    }
}

void KeyboardPage::Store() {
    SwitchToBlock(1);
    blocks_->button(1)->setChecked(true);
}

} // namespace brixo

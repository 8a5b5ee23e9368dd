// The page "Gamepad": the numbered gamepad buttons of the commands.
#include "GamepadPage.h"

#include "CommandRows.h"
#include "ControlHints.h"
#include "GamepadInput.h"
#include "PageControls.h"
#include "StringTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The pad number handed to PadKey; the page reads and writes this one pad only.
constexpr int kPad = 1;
constexpr int kFirstButton = 1, kLastButton = 10;
constexpr int kTestButton = 1253;
constexpr int kPollIntervalMs = 30;
// Commands 1 to 5 fill the first block of three columns and 6 to 10 the second.
constexpr int kRowsPerColumn = 5;
// The page's texts without control numbers.
enum Label {
    // Numbered from 1 because the values are passed to DialogLabel as they stand.
    Explanation = 1,
    Connected,
    NoneConnected,
    PressButton,
    TimedOut,
    Chosen,
    Range,
    NotAvailable,
    ButtonTooHigh,
    Cancelled
};

QString Text(Label label) {
    return DialogLabel(GamepadPage::kDialogId, label);
}

} // namespace

GamepadPage::GamepadPage(const SheetServices& services, QWidget* parent)
    : TabPage(parent), config_(services.config),
      test_(MakePushButton(this, kDialogId, kTestButton)), pads_(new QLabel(this)),
      status_(new QLabel(this)) {
    auto* explanation = new QLabel(Text(Explanation), this);
    explanation->setWordWrap(true);

    auto* commands = new QWidget(this);
    auto* grid = new QGridLayout(commands);
    grid->setContentsMargins(0, 0, 0, 0);
    // Button numbers are typed with at most two digits. A stored value is shown whole, however
    // long, and the range check on OK refuses it like any other number outside 1-10.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,2}"_s), this);
    QWidget* lastField = nullptr;
    for (const Command& command : Commands()) {
        auto* field = new QLineEdit(commands);
        field->setObjectName(QString::number(command.padControl));
        // Direction-pad fields show a fixed text and stay out of fields_, so Fill, Check, Store
        // and the test never touch them; they still get the event filter so that focusing one
        // turns "Test" off.
        if (command.directionPad) {
            field->setText(Str(57452));
            field->setReadOnly(true);
        } else {
            field->setValidator(digits);
            fields_.insert(command.number, field);
        }
        field->installEventFilter(this);
        lastField = field;
        // Command 7 lands in row (7 - 1) % 5 = 1 and columns 3 to 5, since (7 - 1) / 5 * 3 = 3.
        AddCommandRow(grid, (command.number - 1) % kRowsPerColumn,
                      (command.number - 1) / kRowsPerColumn * 3, command, kDialogId,
                      command.padControl, field);
    }
    // Columns 2 and 5 hold the fields, which take the spare width.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    // Command 1 is a stored field, so "Test" has a target before any field has had the focus.
    lastFocused_ = fields_.value(1);
    // The fields in command order first, then "Test".
    setTabOrder(lastField, test_);

    status_->setObjectName(u"TestStatus"_s);
    status_->setWordWrap(true);
    pads_->setObjectName(u"ConnectedPads"_s);
    pads_->setWordWrap(true);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test_);
    testRow->addWidget(status_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(commands);
    layout->addLayout(testRow);
    layout->addWidget(pads_);
    layout->addStretch(1);

    connect(test_, &QPushButton::clicked, this, &GamepadPage::StartTest);
    poll_.setInterval(kPollIntervalMs);
    connect(&poll_, &QTimer::timeout, this, &GamepadPage::Poll);
}

GamepadPage::~GamepadPage() = default;

void GamepadPage::Fill() {
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->setText(
            QString::number(config::ReadInt(config_, config::controls::PadKey(kPad, it.key()))));
}

bool GamepadPage::eventFilter(QObject* watched, QEvent* event) {
    // "Test" puts the button into the field that had the focus last. A direction-pad field takes
    // no button: while one has the focus, "Test" is off, so that no other field is written.
    if (event->type() == QEvent::FocusIn) {
        auto* field = static_cast<QLineEdit*>(watched);
        // QMap::key gives 0 for a field it does not hold, and command numbers start at 1, so 0
        // means a direction-pad field. The cast holds because the filter is installed on the line
        // edits only.
        lastFocused_ = fields_.key(field) != 0 ? field : nullptr;
        UpdateTestButton();
    }
    return TabPage::eventFilter(watched, event);
}

void GamepadPage::keyPressEvent(QKeyEvent* event) {
    // Escape ends the wait for a button; only without a wait does it cancel the sheet.
    if (event->key() == Qt::Key_Escape && Waiting()) {
        StopTest(Text(Cancelled));
        event->accept();
        return;
    }
    TabPage::keyPressEvent(event);
}

void GamepadPage::UpdateTestButton() {
    // While waiting, "Test" stays on: pressed again, it ends the wait.
    EnableUnless(test_,
                 Waiting() || lastFocused_ != nullptr ? QString() : Str("X.OffDirectionPad"));
}

void GamepadPage::showEvent(QShowEvent* event) {
    TabPage::showEvent(event);
    // The gamepads are looked at only once the page is shown.
    if (!input_)
        input_ = std::make_unique<GamepadInput>();
    ShowConnectedPads();
    poll_.start();
}

void GamepadPage::hideEvent(QHideEvent* event) {
    TabPage::hideEvent(event);
    // A hidden page ends the wait with an empty status.
    if (Waiting())
        StopTest({});
    poll_.stop();
}

void GamepadPage::ShowConnectedPads() {
    QString text;
    if (!input_->Ready())
        text = Formatted(Text(NotAvailable), input_->Error());
    else if (const QStringList names = input_->ConnectedNames(); names.isEmpty())
        text = Text(NoneConnected);
    else
        text = Formatted(Text(Connected), names.join(u", "_s));
    // Set only on change, since this runs on every 30 ms poll.
    if (pads_->text() != text)
        pads_->setText(text);
}

void GamepadPage::StartTest() {
    // A second press of "Test" while waiting cancels the wait.
    if (Waiting()) {
        StopTest(Text(Cancelled));
        return;
    }
    if (!lastFocused_)
        return;
    if (!input_->Ready()) {
        status_->setText(Formatted(Text(NotAvailable), input_->Error()));
        return;
    }
    waitingFor_ = lastFocused_;
    // Commands() is ordered by number, so the field's command number minus 1 finds its caption.
    const QString command =
        PlainCaption(kDialogId, Commands()[fields_.key(waitingFor_) - 1].padControl);
    status_->setText(Formatted(Text(PressButton), command));
    // Clicking "Test" took the focus; it goes back to the target field, whose FocusIn keeps
    // lastFocused_ on it.
    waitingFor_->setFocus();
    deadline_.setRemainingTime(testTimeoutMs_);
    poll_.start();
}

void GamepadPage::StopTest(const QString& status) {
    waitingFor_ = nullptr;
    status_->setText(status);
    UpdateTestButton();
}

void GamepadPage::Poll() {
    ShowConnectedPads();
    if (!Waiting())
        return;
    // Buttons are counted from 0 and the page from 1: button 0 is stored as 1.
    if (const std::optional<int> button = input_->LowestPressedButton()) {
        const int number = *button + 1;
        if (number <= kLastButton) {
            QLineEdit* field = waitingFor_;
            field->setText(QString::number(number));
            field->setFocus();
            field->selectAll();
            StopTest(Formatted(Text(Chosen), number));
            return;
        }
        // Button index 11 gives 12, which is reported, but the wait goes on until a button up to
        // 10 is pressed or the deadline passes.
        status_->setText(Formatted(Text(ButtonTooHigh), number));
    }
    if (deadline_.hasExpired())
        StopTest(Text(TimedOut));
}

std::optional<TabPage::Refusal> GamepadPage::Check() const {
    for (QLineEdit* field : fields_) {
        bool number = false;
        const int value = field->text().toInt(&number);
        // Empty or non-numeric text fails toInt; fields are checked in command order, so the
        // lowest command with text such as "0" or "11" is the one refused.
        if (!number || value < kFirstButton || value > kLastButton)
            return Refusal{field, Text(Range)};
    }
    return std::nullopt;
}

void GamepadPage::Store() {
    // Each stored field's number is written under PadKey for pad 1; direction-pad commands are not
    // written.
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        config::Write(config_, config::controls::PadKey(kPad, it.key()),
                      it.value()->text().toInt());
}

} // namespace brixo

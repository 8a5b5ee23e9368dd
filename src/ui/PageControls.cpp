// Small builders that the pages and dialogs share.
#include "PageControls.h"

#include "StringTable.h"
#include "TransparentStatic.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace brixo {
namespace {

// Each control takes its caption from the dialog's string table and its control number as object
// name; control 1005 of dialog 7 would be named "1005".
template <typename Control> Control* Make(QWidget* parent, int dialogId, int controlId) {
    auto* control = new Control(DialogText(dialogId, controlId), parent);
    control->setObjectName(QString::number(controlId));
    return control;
}

} // namespace

QString NameOfLabel(const QString& caption) {
    QString name = caption;
    // Removes every '&', so "&Name:" becomes "Name:"; a doubled "&&" loses both marks.
    name.remove(u'&');
    // Only one closing colon is removed; a colon elsewhere in the caption stays.
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

TransparentStatic* MakeStatic(QWidget* parent, int id, const QString& text) {
    auto* label = new TransparentStatic(text, parent);
    // With id 0 the object name stays empty, so such a label cannot be found by number.
    if (id != 0)
        label->setObjectName(QString::number(id));
    return label;
}

TransparentStatic* MakeCaption(QWidget* parent, const QString& caption, QWidget* control) {
    TransparentStatic* label = MakeStatic(parent, 0, caption);
    label->setBuddy(control);
    // For example, the caption "&Player name:" gives the control the accessible name "Player
    // name".
    control->setAccessibleName(NameOfLabel(caption));
    return label;
}

QString Formatted(const QString& text, int number) {
    return FormatText(text, {QString::number(number)});
}

QString Formatted(const QString& text, const QString& argument) {
    return FormatText(text, {argument});
}

// The number goes first in the argument list and the text second.
QString Formatted(const QString& text, int number, const QString& argument) {
    return FormatText(text, {QString::number(number), argument});
}

QCheckBox* MakeCheckBox(QWidget* parent, int dialogId, int controlId) {
    return Make<QCheckBox>(parent, dialogId, controlId);
}

QRadioButton* MakeRadioButton(QWidget* parent, int dialogId, int controlId) {
    return Make<QRadioButton>(parent, dialogId, controlId);
}

QPushButton* MakePushButton(QWidget* parent, int dialogId, int controlId) {
    auto* button = Make<QPushButton>(parent, dialogId, controlId);
    // Without auto-default, a button that takes the focus does not become the one Enter presses,
    // so Enter still goes to the dialog's default button.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, int dialogId, int labelNumber) {
    auto* group = new QGroupBox(DialogLabel(dialogId, labelNumber), parent);
    // The group is the layout's parent, so the layout installs itself as the group's layout;
    // callers reach it through the group's layout().
    new QVBoxLayout(group);
    return group;
}

void MakeCheckBoxes(QList<BoundCheckBox>& boxes, int dialogId, QWidget* parent,
                    QBoxLayout* layout) {
    for (BoundCheckBox& bound : boxes) {
        // This fills in each entry's `box`. LoadCheckBoxes and StoreCheckBoxes use that pointer,
        // so the boxes must be made here first.
        bound.box = MakeCheckBox(parent, dialogId, bound.controlId);
        layout->addWidget(bound.box);
    }
}

void LoadCheckBoxes(const QList<BoundCheckBox>& boxes, const ConfigStore& config) {
    // Any nonzero value checks the box, not only 1.
    for (const BoundCheckBox& bound : boxes)
        bound.box->setChecked(config::ReadInt(config, bound.key) != 0);
}

void StoreCheckBoxes(const QList<BoundCheckBox>& boxes, ConfigStore& config) {
    for (const BoundCheckBox& bound : boxes)
        config::Write(config, bound.key, bound.box->isChecked() ? 1 : 0);
}

RadioChoice::RadioChoice(QWidget* parent, QBoxLayout* layout, int dialogId,
                         const QList<int>& controlIds)
    : group_(new QButtonGroup(parent)) {
    // A button's position in `controlIds` is its id, so controlIds[0] stands for value 0 and the
    // list order fixes the values.
    for (int value = 0; value < controlIds.size(); ++value) {
        QRadioButton* button = MakeRadioButton(parent, dialogId, controlIds[value]);
        group_->addButton(button, value);
        layout->addWidget(button);
    }
    // The Tab stop follows the button the user checks.
    QObject::connect(group_, &QButtonGroup::buttonToggled, group_,
                     [this](QAbstractButton*, bool checked) {
                         // A switch emits toggled twice, once for the old button going off and
                         // once for the new one going on; only the on signal moves the tab stop.
                         if (checked)
                             PlaceTabStop();
                     });
}

QRadioButton* RadioChoice::Button(int value) const {
    // Null when `value` is outside 0 to count - 1, because the group has no button with that id.
    return static_cast<QRadioButton*>(group_->button(value));
}

void RadioChoice::Show(int value) {
    // With three buttons, Show(5) finds no button and clears the checked one instead.
    if (QAbstractButton* button = group_->button(value)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group keeps one button checked; only a group that is not exclusive for
        // the moment lets the checked one go.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    // Called here as well, because checking an already checked button emits no toggle, and the tab
    // stop must still be placed.
    PlaceTabStop();
}

void RadioChoice::PlaceTabStop() {
    // Tab stops at the checked button (the first when none is), the arrow keys go on from there.
    QAbstractButton* tabStop = group_->checkedButton();
    if (tabStop == nullptr)
        tabStop = group_->buttons().value(0);
    for (QAbstractButton* button : group_->buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        // Only the Tab flag changes; the click and wheel focus bits stay as they were.
        button->setFocusPolicy(button == tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                 : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

int RadioChoice::Value(int fallback) const {
    // checkedId is -1 when no button is checked, which yields `fallback`.
    const int value = group_->checkedId();
    return value >= 0 ? value : fallback;
}

} // namespace brixo

// Small builders that the pages and dialogs share: controls named by their number with their
// caption from the string table, transparent texts, the names that controls carry for assistive
// technology, and check boxes bound to a settings value.
#pragma once

#include "ConfigKeys.h"

#include <QList>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brixo {

class ConfigStore;
class TransparentStatic;

// A label's caption as a control's name: without the mnemonic mark and the closing colon.
QString NameOfLabel(const QString& caption);
// A transparent text named after control number `id` (0: a label without number).
TransparentStatic* MakeStatic(QWidget* parent, int id, const QString& text = {});

// A caption for `control` (its buddy, which the caption's mnemonic focuses); the control is named
// after the caption for assistive technology.
TransparentStatic* MakeCaption(QWidget* parent, const QString& caption, QWidget* control);

// A table text with its printf placeholders (%i, %s) filled.
QString Formatted(const QString& text, int number);
QString Formatted(const QString& text, const QString& argument);
QString Formatted(const QString& text, int number, const QString& argument);

QCheckBox* MakeCheckBox(QWidget* parent, int dialogId, int controlId);
QRadioButton* MakeRadioButton(QWidget* parent, int dialogId, int controlId);
QPushButton* MakePushButton(QWidget* parent, int dialogId, int controlId);
// A group box titled with the dialog's label "s<number>", with a vertical layout.
QGroupBox* MakeGroup(QWidget* parent, int dialogId, int labelNumber);

// A check box that shows an on/off settings value.
struct BoundCheckBox {
    int controlId;
    config::IntKey key;
    QCheckBox* box = nullptr;
};

// Makes the check boxes into `layout`.
void MakeCheckBoxes(QList<BoundCheckBox>& boxes, int dialogId, QWidget* parent, QBoxLayout* layout);
// Checks each box whose value is not 0.
void LoadCheckBoxes(const QList<BoundCheckBox>& boxes, const ConfigStore& config);
// Writes 1 for each checked box, else 0.
void StoreCheckBoxes(const QList<BoundCheckBox>& boxes, ConfigStore& config);

// A group of radio buttons that stand for the values 0, 1, 2 ... of one settings value.
class RadioChoice {
public:
    RadioChoice(QWidget* parent, QBoxLayout* layout, int dialogId, const QList<int>& controlIds);
    RadioChoice(const RadioChoice&) = delete;
    RadioChoice& operator=(const RadioChoice&) = delete;
    QRadioButton* Button(int value) const;
    // Checks the button of `value`; unchecks all when there is no such button. Tab stops at the
    // checked button only, also after the user checked another.
    void Show(int value);
    // The checked button's value; `fallback` when none is checked.
    int Value(int fallback) const;

private:
    void PlaceTabStop();

    QButtonGroup* group_;
};

} // namespace brixo

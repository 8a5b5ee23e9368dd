// The font choice of the settings: an installed face and a size within a range.
#include "FontChoiceDialog.h"

#include "OkCancelButtons.h"
#include "StringTable.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// This makes the form label of `control` from string key `key`, so the label's mnemonic moves
// focus to the control. The control's accessible name is the same text with its ampersands
// removed.
QLabel* Label(const char* key, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(Str(key), parent);
    label->setBuddy(control);
    control->setAccessibleName(Str(key).remove(u'&'));
    return label;
}

} // namespace

FontChoiceDialog::FontChoiceDialog(const QFont& initial, int minPointSize, int maxPointSize,
                                   QWidget* parent)
    : QDialog(parent), face_(new QFontComboBox(this)), size_(new QSpinBox(this)) {
    setObjectName(u"FontChoice"_s);
    setWindowTitle(Str("X.FontDialog"));

    // Only faces that exist: the list cannot be typed into.
    face_->setObjectName(u"Face"_s);
    face_->setEditable(false);
    face_->setCurrentFont(initial);
    size_->setObjectName(u"Size"_s);
    size_->setRange(minPointSize, maxPointSize);
    // The initial size is brought into the range; for example, 30 with range 6..24 gives 24. A
    // font set by pixel size has pointSize -1 and so starts at the minimum.
    size_->setValue(std::clamp(initial.pointSize(), minPointSize, maxPointSize));

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* fields = new QFormLayout;
    fields->addRow(Label("X.FontFace", face_, this), face_);
    fields->addRow(Label("X.FontSize", size_, this), size_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

QFont FontChoiceDialog::ChosenFont() const {
    // Only the family and the point size carry over; weight, italics and the other attributes are
    // left at QFont's defaults.
    return QFont(face_->currentFont().family(), size_->value());
}

} // namespace brixo

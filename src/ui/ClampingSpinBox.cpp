// A number field that clamps what was typed when it is left.
#include "ClampingSpinBox.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace brixo {
namespace {

// Longer numbers than this are not typed: nine digits stay within the int range.
constexpr int kMaxDigits = 9;

bool IsNumberText(const QString& text, bool negativeAllowed) {
    qsizetype first = negativeAllowed && text.startsWith(u'-') ? 1 : 0;
    if (text.size() - first > kMaxDigits)
        return false;
    for (qsizetype i = first; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return true;
}

} // namespace

ClampingSpinBox::ClampingSpinBox(QWidget* parent) : QSpinBox(parent) {
    // The value follows the text only when the field is committed, not with every key.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { emit Committed(value()); });
}

void ClampingSpinBox::SetTextMargins(int margin) {
    lineEdit()->setTextMargins(margin, 0, margin, 0);
}

QValidator::State ClampingSpinBox::validate(QString& text, int& /*position*/) const {
    if (!IsNumberText(text, minimum() < 0))
        return QValidator::Invalid;
    // A lone minus is on its way to a number; everything else, even empty, reads as one.
    return text == u"-" ? QValidator::Intermediate : QValidator::Acceptable;
}

void ClampingSpinBox::fixup(QString& text) const {
    bool isNumber = false;
    text.toInt(&isNumber);
    if (!isNumber)
        text = QStringLiteral("0");
}

int ClampingSpinBox::valueFromText(const QString& text) const {
    bool isNumber = false;
    const long long number = text.toLongLong(&isNumber);
    if (!isNumber)
        return 0;
    return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void ClampingSpinBox::CommitTypedText() {
    if (text() == textFromValue(value()))
        return;
    interpretText();
    emit Committed(value());
}

void ClampingSpinBox::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    emit Committed(value());
}

ClampingSpinBox* MakeNumberField(QWidget* parent, int controlId, int minimum, int maximum) {
    auto* field = new ClampingSpinBox(parent);
    field->setObjectName(QString::number(controlId));
    field->setRange(minimum, maximum);
    return field;
}

} // namespace brixo

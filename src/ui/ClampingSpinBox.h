// A number field with spin buttons that lets the user type any digits and clamps the number to
// its range only when the field is left, Enter is pressed or a spin button steps it. Text that
// is no number reads as 0 (and so as the nearest end of the range).
#pragma once

#include <QSpinBox>

namespace brixo {

class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

    // Space between the frame and the text, left and right.
    void SetTextMargins(int margin);
    // Text typed but not committed yet is committed now, as if the field had been left (before
    // its value is stored while the field still has the focus).
    void CommitTypedText();

    void stepBy(int steps) override;

signals:
    // The field was left, Enter was pressed or a spin step was taken: value() holds the clamped
    // number and the field shows it.
    void Committed(int value);

protected:
    // Digits only, with a leading minus when the range reaches below 0.
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
};

// A number field of a page, named after its control number, taking `minimum`..`maximum`.
ClampingSpinBox* MakeNumberField(QWidget* parent, int controlId, int minimum, int maximum);

} // namespace brixo

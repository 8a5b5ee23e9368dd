// A value bar of the crew member properties: a white trough filled from the left in the bar's
// colour, as far as the value reaches between minimum and maximum.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace brixo {

class PhysicalBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY ValueChanged)

public:
    explicit PhysicalBar(QWidget* parent = nullptr);

    int Value() const { return value_; } // -1 until set
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    bool Greyed() const { return greyed_; }
    // How far the value reaches into the trough, in pixels.
    int FillWidth() const;

    void SetValue(int value);
    // What assistive technology reads and sets: a greyed bar reads as its minimum; a value set
    // from there is set as the user would set it.
    int AccessibleValue() const;
    QString AccessibleValueText() const;
    void SetValueAsUser(int value) { SetValue(value); }
    void SetRange(int minimum, int maximum);
    // The fill colour, and the one used while the bar has the keyboard focus.
    void SetColours(const QColor& fill, const QColor& focusFill);
    // A greyed bar draws empty whatever its value (an ability the crew member lacks).
    void SetGreyed(bool greyed);

    // The filled rectangle: from (1, 1) to the fill width + 1, but at least 5 pixels wide and
    // never beyond the trough; empty when greyed or the value is below 1.
    QRect FillRect() const;

    QSize sizeHint() const override;

signals:
    void ValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetValueFromPosition(int x);

    int value_ = -1;
    int minimum_ = 0;
    int maximum_ = 100;
    QColor fill_;
    QColor focusFill_;
    bool greyed_ = false;
};

} // namespace brixo

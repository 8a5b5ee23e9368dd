// How a self-drawn control that shows one number in a range presents itself to assistive
// technology: its value, its range and its value text can be read, and a new value can be set as
// the user would set it. The control provides AccessibleValue(), AccessibleValueText(),
// Minimum(), Maximum() and SetValueAsUser(int).
#pragma once

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLatin1String>

namespace brixo {

template <typename Control>
class AccessibleValueControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleValueControl(Control* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Shown()->AccessibleValueText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return Shown()->AccessibleValue(); }
    void setCurrentValue(const QVariant& value) override {
        if (Shown()->isEnabled())
            Shown()->SetValueAsUser(value.toInt());
    }
    QVariant maximumValue() const override { return Shown()->Maximum(); }
    QVariant minimumValue() const override { return Shown()->Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    Control* Shown() const { return static_cast<Control*>(widget()); }
};

template <typename Control, QAccessible::Role role>
QAccessibleInterface* MakeAccessibleValueControl(const QString& className, QObject* object) {
    if (object && object->isWidgetType() &&
        className == QLatin1String(Control::staticMetaObject.className()))
        return new AccessibleValueControl<Control>(static_cast<Control*>(object), role);
    return nullptr;
}

// Lets every control of class `Control` present itself with `role`; called by its constructor,
// the factory is installed once.
template <typename Control, QAccessible::Role role> void InstallAccessibleValueControl() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessibleValueControl<Control, role>);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace brixo

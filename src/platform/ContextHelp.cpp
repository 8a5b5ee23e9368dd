// Context help for the controls of one window.
#include "ContextHelp.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

namespace brixo {

ContextHelp::ContextHelp(QWidget* window, Texts texts)
    : QObject(window), window_(window), texts_(std::move(texts)) {
    // The help events go to the widget under the mouse or with the focus, which may belong to a
    // page that is created later, so the whole application is watched for the window's widgets.
    qApp->installEventFilter(this);
}

QWidget* ContextHelp::ControlOf(QWidget* widget) const {
    for (; widget && widget != window_; widget = widget->parentWidget()) {
        if (widget->isWindow())
            return nullptr;
        bool numbered = false;
        widget->objectName().toInt(&numbered);
        if (numbered)
            return widget;
    }
    return nullptr;
}

QString ContextHelp::TextOf(QWidget* control) const {
    if (!control->whatsThis().isEmpty())
        return control->whatsThis();
    const QString text = texts_(control->objectName().toInt());
    if (!text.isEmpty())
        control->setWhatsThis(text);
    return text;
}

bool ContextHelp::ShowFor(QWidget* widget, const QPoint& globalPos) const {
    QWidget* control = ControlOf(widget);
    const QString text = control ? TextOf(control) : QString();
    if (text.isEmpty())
        return false;
    QWhatsThis::showText(globalPos, text, control);
    return true;
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the cheap test comes first.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::QueryWhatsThis && type != QEvent::WhatsThis)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_)
        return false;
    switch (type) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1)
            return false;
        if (key->modifiers() == Qt::ShiftModifier) {
            QWhatsThis::enterWhatsThisMode();
            return true;
        }
        if (key->modifiers() != Qt::NoModifier)
            return false;
        QWidget* focus = window_->focusWidget();
        if (QWidget* control = ControlOf(focus ? focus : widget))
            ShowFor(control, control->mapToGlobal(control->rect().center()));
        return true;
    }
    case QEvent::QueryWhatsThis: {
        // Tells the "What's This?" mode which controls have help: its cursor shows it.
        QWidget* control = ControlOf(widget);
        if (!control || TextOf(control).isEmpty())
            return false;
        event->accept();
        return true;
    }
    case QEvent::WhatsThis:
        if (!ShowFor(widget, static_cast<QHelpEvent*>(event)->globalPos()))
            return false;
        event->accept();
        return true;
    default:
        return false;
    }
}

void ShowHelpOnControls(QWidget* window, const ContextHelp::Texts& texts) {
    if (!texts)
        return;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        bool numbered = false;
        const int id = control->objectName().toInt(&numbered);
        if (!numbered)
            continue;
        const QString text = texts(id);
        if (text.isEmpty())
            continue;
        control->setWhatsThis(text);
        control->setToolTip(text);
        // Most controls give their tooltip to assistive technology as their description; those
        // that do not, such as lists, get the text as their description.
        if (control->accessibleDescription().isEmpty()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            if (accessible && accessible->text(QAccessible::Description).isEmpty())
                control->setAccessibleDescription(text);
        }
    }
}

} // namespace brixo

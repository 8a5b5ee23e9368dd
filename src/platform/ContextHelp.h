// Context help for the controls of one window: F1 on a control, or the "What's This?" mode (the
// title bar's "?" button, or Shift+F1) and then a click on a control, shows the control's help
// text in a pop-up; hovering a control shows it as its tooltip.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace brixo {

class ContextHelp : public QObject {
    Q_OBJECT

public:
    // The help text of control `id`; empty when there is none.
    using Texts = std::function<QString(int id)>;

    // Serves the widgets of `window` for as long as the window lives.
    ContextHelp(QWidget* window, Texts texts);

    // The control that `widget` belongs to: the nearest widget, `widget` itself or one of its
    // parents inside the window, whose name is its number; none when there is no such widget.
    QWidget* ControlOf(QWidget* widget) const;
    // The control's help text: its own "What's This?" text, else the text of its number, which
    // it then keeps (also for accessibility tools).
    QString TextOf(QWidget* control) const;
    // Shows the pop-up of the control of `widget` at `globalPos`; false when it has no text.
    bool ShowFor(QWidget* widget, const QPoint& globalPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Texts texts_;
};

// Gives every numbered control inside `window` (its object name is its number) the help text of
// its number as its "What's This?" text and as its tooltip, which assistive technology reads as
// the control's description. Controls without a help text are left as they are.
// Done once, when the window or page is made.
void ShowHelpOnControls(QWidget* window, const ContextHelp::Texts& texts);

} // namespace brixo

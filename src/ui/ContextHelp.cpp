// Help pop-ups of numbered controls through Qt's "What's This?" texts.
#include "ContextHelp.h"

#include <QApplication>
#include <QShortcut>
#include <QWhatsThis>
#include <QWidget>

namespace brixo {

void InstallContextHelp(QWidget* window, const ContextHelpText& textOf) {
    // Without a text function nothing is installed, not even the F1 shortcut.
    if (!textOf)
        return;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        bool numbered = false;
        // Only a control whose whole object name converts to an integer gets help; any other name
        // leaves numbered false.
        const int id = control->objectName().toInt(&numbered);
        if (numbered)
            control->setWhatsThis(textOf(id));
    }
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // With this context F1 fires anywhere in this window, including inside its child controls.
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, window, [window] {
        const QWidget* control = window->focusWidget();
        // A focused control with no help text shows nothing; otherwise the pop-up appears at the
        // control's centre in screen coordinates.
        if (control && !control->whatsThis().isEmpty())
            QWhatsThis::showText(control->mapToGlobal(control->rect().center()),
                                 control->whatsThis(), window->focusWidget());
    });
}

} // namespace brixo

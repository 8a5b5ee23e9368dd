// Where the program's own windows appear and which icon they carry.
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace brixo {

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

QIcon ProgramIcon() {
    QIcon icon(u":/icons/brixo4.png"_s);
    icon.addFile(u":/icons/brixo4-16.png"_s);
    return icon;
}

} // namespace brixo

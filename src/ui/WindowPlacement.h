// Where the program's own windows appear and which icon they carry.
#pragma once

#include <QIcon>

class QWidget;

namespace brixo {

// Moves `window` to the middle of the screen's free area.
void CentreOnScreen(QWidget& window);

// The program icon in its large and small size.
QIcon ProgramIcon();

} // namespace brixo

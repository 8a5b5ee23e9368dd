// Following a list's type-ahead search key by key.
#include "TypeAheadSpace.h"

#include <QApplication>
#include <QKeyEvent>

namespace brixo {
namespace {

bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TypeAheadSpace::IsCommand(const QKeyEvent& key) {
    // A modifier pressed on its own (Shift for a capital letter) neither starts nor ends a search.
    if (IsModifierKey(key.key()))
        return false;
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    // The list searches with every printable text typed without Control, Alt or Meta, and forgets
    // the search after the application's keyboard input interval, as the list itself does.
    const bool searching =
        lastTyped_.isValid() && !lastTyped_.hasExpired(QApplication::keyboardInputInterval());
    const bool typed = !key.text().isEmpty() && key.text().front().isPrint() &&
                       !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool space = key.key() == Qt::Key_Space;
    if (typed && (!space || searching)) {
        lastTyped_.start();
        return false;
    }
    // Any other key (a move, a command) ends the search.
    lastTyped_.invalidate();
    return space && held == Qt::NoModifier;
}

} // namespace brixo

// A field that takes one plain key.
#include "KeyField.h"

#include "KeyLabel.h"
#include "PageControls.h"
#include "StringTable.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace brixo {
namespace {

// Keys that keep their meaning in the dialog: moving the focus, OK and Cancel.
bool IsDialogKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
           key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// The code of the key pressed, named as the key is labelled on the user's layout where the
// platform tells it (X11): Shift+7 on a US keyboard is 7, not the "&" it types. Keys of the
// numeric pad are alike on every layout and keep Qt's key, which knows them as keypad keys.
int PressedKeyCode(const QKeyEvent& event) {
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        if (const std::optional<char32_t> label = LabelledCharacter(event.nativeScanCode()))
            if (const int code = vk::FromCharacter(*label))
                return code;
    return vk::FromKeyEvent(event.key(), event.modifiers());
}

} // namespace

KeyField::KeyField(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    SetCode(0);
}

void KeyField::SetCode(int code) {
    code_ = code;
    const QString name = vk::KeyName(code);
    setText(name.isEmpty() ? DialogLabel(140, 2) : name);
}

bool KeyField::event(QEvent* event) {
    // Keys that are shortcuts elsewhere (F1, Alt+letter) are assigned here while the field has
    // the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsDialogKey(key->key())) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void KeyField::keyPressEvent(QKeyEvent* event) {
    if (IsDialogKey(event->key())) {
        event->ignore();
        return;
    }
    event->accept();
    int code = 0;
    if (event->key() != Qt::Key_Backspace) {
        code = PressedKeyCode(*event);
        // Shift, Ctrl and Alt alone change nothing; they are dropped from every key.
        if (code == 0)
            return;
    }
    if (code == code_)
        return;
    SetCode(code);
    emit CodeChanged(code);
}

void KeyField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button would paste the X selection: the field shows only the name of its key.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void KeyField::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

} // namespace brixo

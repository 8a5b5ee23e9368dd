// A field that takes one plain key: the key pressed in it as it is labelled on the user's layout,
// without Shift, Ctrl or Alt, shown by its name and held as the engine's virtual-key code. Nothing
// can be typed, pasted or dropped into it.
#pragma once

#include <QLineEdit>

namespace brixo {

class KeyField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int code READ Code WRITE SetCode NOTIFY CodeChanged)

public:
    explicit KeyField(QWidget* parent = nullptr);

    // The virtual-key code; 0 is no key.
    int Code() const { return code_; }
    void SetCode(int code);

signals:
    // The user pressed a new key (or Backspace, which clears the field).
    void CodeChanged(int code);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int code_ = 0;
};

} // namespace brixo

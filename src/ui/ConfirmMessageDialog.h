// The confirmation dialog: a message of the string table with OK, an optional Cancel, and the
// check box "do not show this message again".
#pragma once

#include <QDialog>

class QCheckBox;

namespace brixo {

class Skin;
class SkinnedButton;

class ConfirmMessageDialog : public QDialog {
    Q_OBJECT

public:
    // `festiveCaptions` gives OK and Cancel the captions "Jein" and "Vielleicht".
    ConfirmMessageDialog(int messageId, bool withCancel, bool festiveCaptions, const Skin& skin,
                         QWidget* parent);

    // The state of the check box when the dialog was closed with either button.
    bool DontShowAgain() const { return dontShowAgain_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    const Skin& skin_;
    QCheckBox* dontShowBox_ = nullptr;
    QWidget* iconPlace_ = nullptr;
    bool dontShowAgain_ = false;
};

} // namespace brixo

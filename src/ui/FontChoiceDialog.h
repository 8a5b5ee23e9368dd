// The font choice of the settings: a face among the fonts installed and a size in points within
// a given range. Nothing else (no styles, effects or writing systems) is offered, because only
// the face name and the size are stored.
#pragma once

#include <QDialog>
#include <QFont>

class QFontComboBox;
class QSpinBox;

namespace brixo {

class FontChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // Preset with `initial`: its face, or the installed face closest to it, and its size brought
    // into `minPointSize`..`maxPointSize`.
    FontChoiceDialog(const QFont& initial, int minPointSize, int maxPointSize,
                     QWidget* parent = nullptr);

    // The chosen face and size.
    QFont ChosenFont() const;

private:
    QFontComboBox* face_;
    QSpinBox* size_;
};

} // namespace brixo

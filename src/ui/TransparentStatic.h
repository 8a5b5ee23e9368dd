// A text label that paints no background, so the picture of the window behind it shows.
#pragma once

#include <QLabel>

namespace brixo {

class TransparentStatic : public QLabel {
    Q_OBJECT

public:
    explicit TransparentStatic(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace brixo

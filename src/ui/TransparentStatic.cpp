// The label without a background of its own.
#include "TransparentStatic.h"

namespace brixo {

TransparentStatic::TransparentStatic(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace brixo

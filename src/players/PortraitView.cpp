// The place of a player's portrait.
#include "PortraitView.h"

#include "Dib.h"

namespace brixo {

PortraitView::PortraitView(QWidget* parent) : QLabel(parent) {
    // The picture fills the control whatever its size; the dialog's background shows when
    // there is none.
    setScaledContents(true);
    setAutoFillBackground(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PortraitView::SetPortrait(const Dib& portrait) {
    if (!portrait.IsValid()) {
        Clear();
        return;
    }
    setPixmap(QPixmap::fromImage(portrait.ToImage()));
}

void PortraitView::Clear() {
    QLabel::clear();
}

} // namespace brixo

// The keyboard's way through a window: Tab stops moved behind another control, and the first
// control of a page that takes the keyboard.
#pragma once

class QWidget;

namespace brixo {

// Moves the Tab stops inside `container` right behind `anchor`, keeping their order, so that Tab
// leads from a tab strip into the page shown and from there on to the controls after it.
void ChainBehind(QWidget* anchor, QWidget* container);

// Gives the keyboard to the first shown and enabled control of `page` that takes Tab.
void FocusFirstControl(QWidget* page);

} // namespace brixo

// The look that every window shares: the menu fonts, the palette, the background pictures of
// dialogs, buttons and tabs, and the two image lists.
#pragma once

#include "Dib.h"
#include "ImageList.h"

#include <QFont>
#include <QList>
#include <QRgb>

class QWidget;

namespace brixo {

class SkinnedButton;
class SkinnedTab;

class Skin {
public:
    // The menu font of `family` at `pointSize` points (8 when not positive) and its bold
    // variant two points larger.
    void LoadFonts(const QString& family, int pointSize);
    // The palette of bitmap 113, the backgrounds 102 (dialogs), 100 (buttons), 101 (tabs), the
    // large images of bitmap 107 (32 x 32) and the small ones of bitmap 104 (16 wide).
    void LoadArtwork();

    const QFont& MenuFont() const { return menuFont_; }
    const QFont& BoldMenuFont() const { return boldMenuFont_; }
    const QList<QRgb>& Palette() const { return palette_; }
    const Dib& DialogBackground() const { return dialogBackground_; }
    const Dib& ButtonBackground() const { return buttonBackground_; }
    const Dib& TabBackground() const { return tabBackground_; }
    const ImageList& LargeImages() const { return largeImages_; }
    const ImageList& SmallImages() const { return smallImages_; }

    // A skinned push button with the menu font, named after its control number.
    SkinnedButton* MakeButton(QWidget* parent, int id, const QString& text) const;

private:
    QFont menuFont_, boldMenuFont_;
    QList<QRgb> palette_;
    Dib dialogBackground_, buttonBackground_, tabBackground_;
    ImageList largeImages_, smallImages_;
};

} // namespace brixo

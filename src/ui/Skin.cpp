// The look that every window shares.
#include "Skin.h"

#include "Palette.h"
#include "SkinnedButton.h"

namespace brixo {
namespace {

constexpr int kDefaultPointSize = 8;
constexpr int kBoldExtraPoints = 2;

} // namespace

void Skin::LoadFonts(const QString& family, int pointSize) {
    // A zero or negative size falls back to 8 points, so LoadFonts(family, 0) gives 8 points and a
    // bold font of 10.
    menuFont_ = QFont(family, pointSize > 0 ? pointSize : kDefaultPointSize);
    boldMenuFont_ = menuFont_;
    // The bold font is copied from the menu font so it keeps the family, and it grows from the
    // resolved size, so the 8-point fallback carries over.
    boldMenuFont_.setPointSize(menuFont_.pointSize() + kBoldExtraPoints);
    boldMenuFont_.setBold(true);
}

void Skin::LoadArtwork() {
    palette_ = CreatePaletteFromResource(113);
    dialogBackground_.LoadResource(102);
    buttonBackground_.LoadResource(100);
    tabBackground_.LoadResource(101);
    largeImages_.AddMasked(107, 32, 32);
    smallImages_.AddMasked(104, 16);
}

SkinnedButton* Skin::MakeButton(QWidget* parent, int id, const QString& text) const {
    // The button keeps a pointer to buttonBackground_, so this Skin must outlive every button it
    // makes.
    auto* button = new SkinnedButton(text, &buttonBackground_, parent);
    button->setObjectName(QString::number(id));
    button->setFont(menuFont_);
    return button;
}

} // namespace brixo

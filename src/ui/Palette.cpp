// Palettes from bitmap resources and the data layer, and the screen's colour depth.
#include "Palette.h"

#include "Dib.h"

#include <QGuiApplication>
#include <QScreen>

namespace brixo {

QList<QRgb> CreatePaletteFromResource(int id) {
    Dib bitmap;
    if (!bitmap.LoadResource(id) || bitmap.BitsPerPixel() != 8)
        return {};
    return bitmap.ColourTable();
}

QList<QRgb> ToColourTable(const std::array<PaletteColour, 256>& palette) {
    QList<QRgb> colours;
    colours.reserve(static_cast<qsizetype>(palette.size()));
    for (const PaletteColour& colour : palette)
        colours.append(qRgb(colour.red, colour.green, colour.blue));
    return colours;
}

int ScreenColourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

} // namespace brixo

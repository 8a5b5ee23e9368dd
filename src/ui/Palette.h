// The application palette from a bitmap's colour table, palettes of the data layer as colour
// tables, and the colour depth of the screen.
#pragma once

#include "IndexedBitmap.h"

#include <QList>
#include <QRgb>
#include <array>

namespace brixo {

// The 256 colours of the colour table of bitmap resource `id`; empty when the resource cannot be
// loaded or is not an 8-bit picture.
QList<QRgb> CreatePaletteFromResource(int id);

// A palette of the data layer as 256 opaque colours.
QList<QRgb> ToColourTable(const std::array<PaletteColour, 256>& palette);

// Bits per pixel of the primary screen; 0 without a screen.
int ScreenColourDepth();

} // namespace brixo

// The files the artwork is stored in: Windows BMP (24-bit and 8-bit with the application
// palette), PNG with transparency, and PCM wave sound.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brixo::art {

using Bytes = std::vector<uint8_t>;

// A 24-bit BMP of the canvas; transparency is ignored (the picture is meant to be opaque).
Bytes OpaqueBmp24(const Canvas& canvas);
// A 24-bit BMP in which every pixel that is less than half covered becomes magenta, the
// transparent key colour of the image strips.
Bytes KeyedBmp24(const Canvas& canvas);
// The same as an 8-bit BMP with the application palette: the key is palette index 255, every
// other pixel takes its nearest palette colour.
Bytes KeyedBmp8(const Canvas& canvas);
// An 8-bit BMP with the application palette, ordered dithered so that gradients do not band.
Bytes DitheredBmp8(const Canvas& canvas);
// A PNG with 8-bit red, green, blue and opacity.
Bytes Png(const Canvas& canvas);
// A mono 16-bit PCM wave file; samples from -1 to 1.
Bytes Wav(std::span<const float> samples, int sampleRate);

} // namespace brixo::art

// The click that the skinned buttons play (wave 157).
#pragma once

#include "FileFormats.h"

namespace brixo::art {

// A short wooden click, 40 ms of 16-bit mono at 22050 Hz.
Bytes ButtonClick();

} // namespace brixo::art

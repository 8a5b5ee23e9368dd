// The illustrations beside the weather and disaster controls, and picture 113 whose colour table
// is the application palette.
#pragma once

#include "FileFormats.h"

namespace brixo::art {

Bytes PalettePicture();    // bitmap 113: 8-bit landscape over the application palette
Bytes ClimatePicture();    // bitmap 114, 230 x 70: cold to hot
Bytes LightningPicture();  // bitmap 115, 150 x 70
Bytes MeteoritePicture();  // bitmap 116, 150 x 70
Bytes EarthquakePicture(); // bitmap 117, 150 x 70
Bytes RainPicture();       // bitmap 118, 150 x 70
Bytes SeasonPicture();     // bitmap 119, 230 x 70: winter, spring, summer, autumn
Bytes VolcanoPicture();    // bitmap 120, 150 x 70
Bytes WindPicture();       // bitmap 121, 150 x 70
Bytes YearSpeedPicture();  // bitmap 122, 70 x 70: the turning year

} // namespace brixo::art

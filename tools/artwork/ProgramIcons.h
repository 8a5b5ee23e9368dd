// The program icon and the icons of the game's file types.
#pragma once

#include "FileFormats.h"

namespace brixo::art {

Bytes ProgramIconBitmap(); // icon 155 as a 32 x 32 bitmap, magenta transparent
Bytes ProgramIconLarge();  // icons/brixo4.png, 48 x 48
Bytes ProgramIconSmall();  // icons/brixo4-16.png, 16 x 16

// icons/brixo4-<extension>.png, 48 x 48, for the nine file types.
Bytes EngineFileIcon();     // q7x
Bytes FolderFileIcon();     // q7f
Bytes GroupFileIcon();      // q7g
Bytes ScenarioFileIcon();   // q7s
Bytes PlayerFileIcon();     // q7p
Bytes DefinitionFileIcon(); // q7d
Bytes ObjectInfoFileIcon(); // q7o
Bytes MaterialFileIcon();   // q7m
Bytes BinaryFileIcon();     // q7b

} // namespace brixo::art

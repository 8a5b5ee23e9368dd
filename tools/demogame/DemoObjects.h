// The demo game's object library, materials and default portraits.
#pragma once

#include <string>

namespace brixo {

// Writes "Material.q7g": the texture map "TexMap.txt" and the materials "*.q7m".
bool WriteMaterials(const std::string& gameDir, std::string& error);
// Writes "Objects.q7g": the object definitions "*.q7d" of every category the pages offer.
bool WriteObjectLibrary(const std::string& gameDir, std::string& error);
// Writes "Graphics.q7g": the portraits "Portrait1.bmp" and "Portrait2.bmp" of new players.
bool WriteGraphics(const std::string& gameDir, std::string& error);

} // namespace brixo

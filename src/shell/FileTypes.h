// The game's nine file types and their registration with the desktop.
#pragma once

#include <QString>
#include <array>

namespace brixo {

struct FileType {
    const char* extension;   // without the dot
    const char* typeName;    // the type's program identifier, "Brixo4.Scenario"
    const char* description; // what the file manager shows
    int iconIndex;           // the type's icon among the engine program's icons
};

// In registration order.
inline constexpr std::array<FileType, 9> kFileTypes{{
    {"q7x", "Brixo4.Executable", "Brixo 4 Engine", 5},
    {"q7f", "Brixo4.Folder", "Brixo 4 Folder", 3},
    {"q7g", "Brixo4.Group", "Brixo 4 Group", 2},
    {"q7s", "Brixo4.Scenario", "Brixo 4 Scenario", 1},
    {"q7p", "Brixo4.Player", "Brixo 4 Player", 4},
    {"q7d", "Brixo4.Definition", "Brixo 4 Object Definition", 6},
    {"q7o", "Brixo4.Object", "Brixo 4 Object Info", 7},
    {"q7m", "Brixo4.Material", "Brixo 4 Material", 8},
    {"q7b", "Brixo4.Binary", "Brixo 4 Binary", 9},
}};

// "Brixo4.Scenario" -> "application/x-brixo4-scenario".
QString MimeTypeName(const FileType& type);
// The type's icon in the program's resources, ":/icons/brixo4-q7s.png".
QString IconResource(const FileType& type);

// Makes the nine types known to the desktop (the shared MIME package "brixo4" with the icons
// from the program's resources). Failures are ignored: start-up goes on in any case, so this
// always reports success.
bool RegisterFileTypes();

} // namespace brixo

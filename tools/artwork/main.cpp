// artwork: draws all pictures, icons and sounds of the program into a folder, the same bytes on
// every run.
#include "Artwork.h"
#include "FolderToolMain.h"

namespace {

constexpr const char* kUsage =
    "Usage: artwork FOLDER\n"
    "\n"
    "Draws the artwork of Brixo 4 into FOLDER (created if missing):\n"
    "  bitmaps/<number>.bmp  backgrounds, image strips, illustrations, the program\n"
    "                        icon; strips use magenta (255, 0, 255) as transparent\n"
    "  sounds/157.wav        the button click\n"
    "  icons/<name>.png      the program icon and the file-type icons\n"
    "Existing files of the same names are replaced. Every run writes the same bytes:\n"
    "all randomness comes from fixed seeds.\n"
    "\n"
    "Exit codes: 0 success, 1 failure (the reason on stderr), 2 usage error.\n";

} // namespace

int main(int argc, char** argv) {
    return brixo::tools::RunFolderTool(argc, argv, "artwork", kUsage, brixo::art::WriteArtwork);
}

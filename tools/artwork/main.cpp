// artwork: draws all pictures, icons and sounds of the program into a folder, the same bytes on
// every run.
#include "Artwork.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* out) {
    std::fputs("Usage: artwork FOLDER\n"
               "\n"
               "Draws the artwork of Brixo 4 into FOLDER (created if missing):\n"
               "  bitmaps/<number>.bmp  backgrounds, image strips, illustrations, the program\n"
               "                        icon; strips use magenta (255, 0, 255) as transparent\n"
               "  sounds/157.wav        the button click\n"
               "  icons/<name>.png      the program icon and the file-type icons\n"
               "Existing files of the same names are replaced. Every run writes the same bytes:\n"
               "all randomness comes from fixed seeds.\n"
               "\n"
               "Exit codes: 0 success, 1 failure (the reason on stderr), 2 usage error.\n",
               out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        PrintUsage(stderr);
        return kExitUsage;
    }
    std::string error;
    if (!brixo::art::WriteArtwork(argv[1], error)) {
        std::fprintf(stderr, "artwork: %s\n", error.c_str());
        return kExitFailure;
    }
    return 0;
}

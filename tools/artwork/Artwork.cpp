// The table of all artwork files and the writing of them.
#include "Artwork.h"

#include "Backgrounds.h"
#include "ClickSound.h"
#include "Illustrations.h"
#include "ProgramIcons.h"
#include "Strips.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace brixo::art {
namespace {

// Each entry pairs a path inside the output folder with the function that makes its bytes.
// WriteArtwork goes through the entries in this order and stops at the first failure, so the
// entries after a failing one are not written. AllArtwork hands out this same array.
constexpr ArtworkFile kFiles[] = {
    {"bitmaps/100.bmp", ButtonBackground},
    {"bitmaps/101.bmp", TabBackground},
    {"bitmaps/102.bmp", PageBackground},
    {"bitmaps/103.bmp", MainBackground},
    {"bitmaps/104.bmp", RankImages},
    {"bitmaps/105.bmp", CrewStateImages},
    {"bitmaps/106.bmp", ControlPictures},
    {"bitmaps/107.bmp", LargeIcons},
    {"bitmaps/108.bmp", CommandIcons},
    {"bitmaps/109.bmp", ColourPictures},
    {"bitmaps/110.bmp", PlayerStateImages},
    {"bitmaps/111.bmp", RoundIcons},
    {"bitmaps/112.bmp", TabIcons},
    {"bitmaps/113.bmp", PalettePicture},
    {"bitmaps/114.bmp", ClimatePicture},
    {"bitmaps/115.bmp", LightningPicture},
    {"bitmaps/116.bmp", MeteoritePicture},
    {"bitmaps/117.bmp", EarthquakePicture},
    {"bitmaps/118.bmp", RainPicture},
    {"bitmaps/119.bmp", SeasonPicture},
    {"bitmaps/120.bmp", VolcanoPicture},
    {"bitmaps/121.bmp", WindPicture},
    {"bitmaps/122.bmp", YearSpeedPicture},
    {"bitmaps/123.bmp", WelcomeBackground},
    {"bitmaps/124.bmp", IdListButtons},
    {"bitmaps/155.bmp", ProgramIconBitmap},
    {"bitmaps/159.bmp", AboutBackground},
    {"bitmaps/163.bmp", PromotionBackground},
    {"sounds/157.wav", ButtonClick},
    {"icons/brixo4.png", ProgramIconLarge},
    {"icons/brixo4-16.png", ProgramIconSmall},
    {"icons/brixo4-q7x.png", EngineFileIcon},
    {"icons/brixo4-q7f.png", FolderFileIcon},
    {"icons/brixo4-q7g.png", GroupFileIcon},
    {"icons/brixo4-q7s.png", ScenarioFileIcon},
    {"icons/brixo4-q7p.png", PlayerFileIcon},
    {"icons/brixo4-q7d.png", DefinitionFileIcon},
    {"icons/brixo4-q7o.png", ObjectInfoFileIcon},
    {"icons/brixo4-q7m.png", MaterialFileIcon},
    {"icons/brixo4-q7b.png", BinaryFileIcon},
};

// The error code of create_directories is not looked at. If the folders cannot be made, opening
// the stream fails, and the check after close reports it as "cannot write" with the full path.
bool WriteFile(const std::filesystem::path& path, const Bytes& bytes, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    // trunc replaces any earlier file of the same name, and binary keeps the bytes as they are,
    // with no line-end translation.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the check means that a failure while flushing the last bytes also leads to
    // false.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const ArtworkFile> AllArtwork() {
    return kFiles;
}

bool WriteArtwork(const std::string& folder, std::string& error) {
    for (const ArtworkFile& file : kFiles) {
        const Bytes bytes = file.Make();
        // An empty result counts as a file that could not be made, and no file is written for it.
        if (bytes.empty()) {
            error = std::string("cannot make ") + file.Path;
            return false;
        }
        // The table's path may hold sub-folders, for example folder "out" with "bitmaps/103.bmp"
        // gives out/bitmaps/103.bmp. WriteFile fills `error` itself when it fails.
        if (!WriteFile(std::filesystem::path(folder) / file.Path, bytes, error))
            return false;
    }
    return true;
}

} // namespace brixo::art

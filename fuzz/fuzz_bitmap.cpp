// Fuzzes the group bitmap loader on arbitrary bytes stored as a group entry, whole and cut out
// and scaled by a rectangle taken from the input.
#include "IndexedBitmap.h"
#include "Invariant.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brixo::fuzz {

using test::TempDir;
using test::writeFile;
namespace {

constexpr const char* kEntryName = "Graphics.bmp";

// A group file (the uncompressed stream) holding `data` as its only entry.
void WriteGroup(const TempDir& scratch, const std::string& fileName, const uint8_t* data,
                size_t size) {
    Q7Group group;
    group.OpenInMemory();
    std::vector<uint8_t> stream;
    if (!group.AddFromMemory(kEntryName, std::vector<uint8_t>(data, data + size), false, 0) ||
        !group.CloseToMemory(stream))
        Abort("cannot build the group: " + group.GetError());
    writeFile(scratch.path(fileName), {stream.data(), stream.size()});
}

// What must hold for any picture the loader hands back.
void CheckPicture(const IndexedBitmap& picture, const BitmapLoadOptions& options) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        Abort("the picture's size does not match its pixels");
    if (options.source) {
        const int32_t width = options.targetWidth < 0 ? options.source->width : options.targetWidth;
        const int32_t height =
            options.targetHeight < 0 ? options.source->height : options.targetHeight;
        if (picture.width != width || picture.height != height)
            Abort("the picture does not have the target size");
    }
    if (options.transparent && picture.palette[0] != kTransparentKey)
        Abort("palette entry 0 of a transparent picture is not the key colour");
}

// Loading options from the last bytes of the input: a small rectangle and target, so that the
// fuzzer reaches both fitting directions and the edges of the picture.
std::vector<BitmapLoadOptions> OptionsFor(const uint8_t* data, size_t size) {
    std::vector<BitmapLoadOptions> options{{}, {{}, -1, -1, true}};
    if (size < 6)
        return options;
    const uint8_t* tail = data + size - 6;
    const PictureRect source{tail[0] % 64, tail[1] % 64, tail[2] % 65, tail[3] % 65};
    options.push_back({source, -1, -1, false});
    options.push_back({source, tail[4] % 65, tail[5] % 65, true});
    return options;
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo;
    using namespace brixo::fuzz;
    static const TempDir scratch("brixo-fuzz-bitmap-");
    WriteGroup(scratch, "Input.q7g", data, size);
    Q7Group group;
    if (!group.Open(scratch.path("Input.q7g")))
        Abort("the group does not open: " + group.GetError());
    for (const BitmapLoadOptions& options : OptionsFor(data, size)) {
        if (!group.AccessEntry(kEntryName))
            Abort("the entry cannot be positioned: " + group.GetError());
        if (const std::optional<IndexedBitmap> picture = LoadBitmapFromGroup(group, options))
            CheckPicture(*picture, options);
    }
    group.Close();
    return 0;
}

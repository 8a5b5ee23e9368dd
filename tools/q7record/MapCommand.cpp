// map: the landscape preview of a round drawn into an 8-bit BMP file.
#include "Commands.h"
#include "LandscapeMap.h"
#include "MapBitmap.h"
#include "Material.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "Q7Scenario.h"
#include "RandomSource.h"
#include "RecordInput.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace brixo::q7record {
namespace {

// The same name serves both searches in OpenMaterialGroup, next to the round and then in the
// current directory, and the error text there names it too.
constexpr std::string_view kMaterialGroupName = "Material.q7g";
// Entry of the material group that is loaded into the TextureMap, which both the generator and
// MapToBmp use.
constexpr std::string_view kTextureMapEntry = "TexMap.txt";
// Larger maps come only from damaged records; refuse them rather than allocate that much.
constexpr int64_t kMaxMapPixels = int64_t{1} << 26;

// The whole of `text` as a number from `low` to `high`; none otherwise.
std::optional<int64_t> ParseNumber(const std::string& text, int64_t low, int64_t high) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // std::from_chars reads base 10 and takes a leading '-' but no '+' or blanks; comparing `stop`
    // with `end` rejects trailing text, so "12x" gives none, and "5" for --players (1 to 4) fails
    // the range check.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// An absent option gives `fallback` unchecked; a present one that fails ParseNumber throws
// UsageError, which main turns into the help text and the usage exit code.
int64_t NumberOption(const Invocation& call, const std::string& option, int64_t low, int64_t high,
                     int64_t fallback) {
    if (!call.Has(option))
        return fallback;
    const std::optional<int64_t> value = ParseNumber(call.Value(option), low, high);
    if (!value)
        throw UsageError("Option " + option + " needs a number from " + std::to_string(low) +
                         " to " + std::to_string(high));
    return *value;
}

// Opens the material group: the one named, else Material.q7g next to the round, else the one in
// the current directory.
bool OpenMaterialGroup(Q7Group& group, const Invocation& call, const std::string& roundPath,
                       std::string& error) {
    // A named group that fails to open is reported at once; the other two places are not tried.
    if (call.Has("--material")) {
        const std::string& path = call.Value("--material");
        if (group.Open(path))
            return true;
        error = path + ": " + group.GetError();
        return false;
    }
    // Trailing separators are dropped first, so "Round/" is cut to its parent like "Round"; the
    // size check keeps a lone root character.
    std::string folder = roundPath;
    while (folder.size() > 1 && IsSeparator(folder.back()))
        folder.pop_back();
    // When TruncateBackslash returns false or the group beside the round won't open, the search
    // falls through to the current directory.
    if (TruncateBackslash(folder) && group.Open(JoinPath(folder, kMaterialGroupName)))
        return true;
    if (group.Open(std::string(kMaterialGroupName)))
        return true;
    error = "No Material.q7g next to the round or in the current directory; name the material "
            "group with --material";
    return false;
}

// The pixels of the map without the row padding of the generator's buffer.
std::vector<uint8_t> PackedRows(const std::vector<uint8_t>& buffer, const LandscapeMap& map) {
    std::vector<uint8_t> pixels;
    // One byte per pixel; the rows are copied Width bytes at a time, skipping the Pitch - Width
    // bytes after each: with pitch 400, width 300 and height 2, bytes 0–299 and 400–699 make up
    // 600 bytes.
    pixels.reserve(static_cast<size_t>(map.Width()) * map.Height());
    for (int y = 0; y < map.Height(); ++y) {
        const auto row = buffer.begin() + static_cast<ptrdiff_t>(y) * map.Pitch();
        pixels.insert(pixels.end(), row, row + map.Width());
    }
    return pixels;
}

} // namespace

int MapCommand(const Invocation& call) {
    // The player count passes to LandscapeMap::Create, which may widen the map for it.
    const int players = static_cast<int>(NumberOption(call, "--players", 1, 4, 1));
    // The fallback 0 is never used, since the option is known to be present; without --seed each
    // run draws a new map.
    const RandomSource random =
        call.Has("--seed")
            ? SeededRandom(static_cast<uint32_t>(NumberOption(call, "--seed", 0, UINT32_MAX, 0)))
            : SystemRandom();
    const std::string& roundPath = call.positional[0];
    const std::string& outPath = call.positional[1];

    Q7Group round;
    if (!round.Open(roundPath))
        return Failure(roundPath + ": " + round.GetError());
    Q7Scenario scenario;
    if (!scenario.Load(round))
        return Failure(roundPath + ": No scenario that loads (Scenario.txt or Q7Scenario.q7b)");

    Q7Group materialGroup;
    std::string error;
    if (!OpenMaterialGroup(materialGroup, call, roundPath, error))
        return Failure(error);
    TextureMap textures;
    textures.Load(materialGroup, kTextureMapEntry);
    MaterialList materials;
    materials.Load(materialGroup);

    // The drawn size never exceeds the maxima of MapWidth and MapHeight.
    const int pitch = std::max(1, scenario.MapWidth.Max);
    // A negative maximum height gives zero rows rather than a negative buffer size.
    const int rows = std::max(0, scenario.MapHeight.Max);
    // The product is taken in int64_t so two large ints cannot overflow: 8192 x 8192 is exactly
    // the limit and passes, 8193 x 8192 is refused.
    if (int64_t{pitch} * rows > kMaxMapPixels)
        return Failure(roundPath + ": The map may grow to " + std::to_string(pitch) + " x " +
                       std::to_string(rows) + " pixels, too large to draw");
    std::vector<uint8_t> buffer(static_cast<size_t>(pitch) * static_cast<size_t>(rows));
    LandscapeMap map;
    // The generator draws into the buffer at the given pitch; Width and Height of the map may come
    // out smaller than the maxima.
    if (!map.Create(buffer, pitch, scenario, textures, call.Has("--ores"), players, random))
        return Failure(roundPath + ": The map does not fit its maximum size");
    const std::vector<uint8_t> bmp =
        MapToBmp(PackedRows(buffer, map), map.Width(), map.Height(), textures, materials);
    // MapToBmp gives no bytes for a map with no pixels, which is reported with the size that was
    // drawn.
    if (bmp.empty())
        return Failure(roundPath + ": The map has no pixels (" + std::to_string(map.Width()) +
                       " x " + std::to_string(map.Height()) + ")");
    // `error` is reused here, as WriteOutput sets it only on failure.
    return WriteOutput(outPath, bmp, error) ? kExitSuccess : Failure(error);
}

} // namespace brixo::q7record

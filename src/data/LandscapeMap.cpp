// The landscape map generator: a wavy, randomly wandering earth surface, earth below it, a
// liquid level over the empty pixels, and optional streaks of ore layers inside the earth.
#include "LandscapeMap.h"

#include "GroupFormat.h"
#include "Material.h"
#include "Q7Scenario.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brixo {
namespace {

constexpr int kMinPlayers = 1;
constexpr int kMaxPlayers = 4;
constexpr size_t kMaxLiquidNameLength = 30;
constexpr int64_t kPixelsPerStreakUnit = 15000;
// The most streaks drawn over all layers, in units of the layer count: by then the streaks have
// covered nearly all of the earth, so higher counts would hardly change a pixel. Later layers
// get what the earlier ones left; this keeps the cost of the layers in proportion to the map's
// area whatever counts a file holds.
constexpr int64_t kMaxTotalLayerCount = 2000;
constexpr int kLayerSlots = MaterialAmountList::kSlots;

// `name` with "-" + `texture` appended when it names no texture yet ("Water" -> "Water-Smooth").
std::string WithTexture(std::string name, const std::string& texture) {
    if (name.find('-') == std::string::npos)
        name += "-" + texture;
    return name;
}

} // namespace

bool LandscapeMap::Create(std::span<uint8_t> buffer, int pitch, const Q7Scenario& landscape,
                          TextureMap& textures, bool withLayers, int players,
                          const RandomSource& random) {
    random_ = &random;
    mask_ = kAnyPixel;
    players = std::clamp(players, kMinPlayers, kMaxPlayers);
    const int width = landscape.MapWidth.Draw(Rand());
    const int height = landscape.MapHeight.Draw(Rand());
    width_ = std::max(0, landscape.MapWidthForPlayers(width, players));
    height_ = std::max(0, height);
    pitch_ = pitch;
    if (pitch_ < 0 || pitch_ < width_ ||
        int64_t{height_} * pitch_ > static_cast<int64_t>(buffer.size())) {
        pixels_ = {};
        return false;
    }
    pixels_ = buffer.first(static_cast<size_t>(height_) * pitch_);
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});

    const int earth = (textures.GetIndex("Earth-Smooth", true) + kTextureOffset) % 256;
    DrawSurface(landscape, players, earth);
    FillEarth(earth);
    Flood(landscape, textures);
    if (withLayers)
        DrawLayers(landscape, textures, earth);
    return true;
}

void LandscapeMap::SetPix(int x, int y, int value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t& pixel = pixels_[static_cast<size_t>(y) * pitch_ + x];
    if (mask_ >= 0 && pixel != mask_)
        return;
    pixel = static_cast<uint8_t>(value);
}

int LandscapeMap::GetPix(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<size_t>(y) * pitch_ + x];
}

// The surface line: a sine wave over the width plus a random walk whose slope drifts and is
// pulled back when the walk strays too far.
void LandscapeMap::DrawSurface(const Q7Scenario& landscape, int players, int earth) {
    const int amplitude = landscape.Amplitude.Draw(Rand());
    const int phase = landscape.Phase.Draw(Rand());
    int64_t period = landscape.Period.Draw(Rand());
    if (landscape.MapPlayerExtend)
        period *= players;
    const int randomness = landscape.Random.Draw(Rand());

    const int half = std::min(width_, height_) / 2;
    const int maxAmp = half * 3 / 4;
    double walk = (Rand() % 2001 - 1000) * 0.001;
    double slope = (Rand() % 201 - 100) * 0.00005;
    for (int x = 0; x < width_; ++x) {
        walk += slope;
        slope += (Rand() % 101 - 50) * 0.0001;
        slope = std::clamp(slope, -0.05, 0.05);
        if (walk < -0.5)
            slope += 0.01;
        if (walk > 0.5)
            slope -= 0.01;
        const double wave =
            amplitude * std::sin(phase * 0.06283185307 + 0.6283185307 * x * period / width_) * 0.01;
        const double offset = (wave + randomness * walk * 0.01) * maxAmp;
        // Clamped before the conversion, which would overflow for absurd values from a file.
        const double limit = maxAmp;
        const int y = static_cast<int>(std::clamp(offset, -limit, limit));
        SetPix(x, y + half, earth);
    }
}

void LandscapeMap::FillEarth(int earth) {
    for (int x = 0; x < width_; ++x)
        for (int y = height_ - 1; y >= 0 && GetPix(x, y) == 0; --y)
            SetPix(x, y, earth);
}

// Fills the empty pixels from the liquid level down with the liquid's texture.
void LandscapeMap::Flood(const Q7Scenario& landscape, TextureMap& textures) {
    const std::string liquid = ReadTextField(landscape.Liquid.data(), landscape.Liquid.size())
                                   .substr(0, kMaxLiquidNameLength);
    const int colour = textures.GetIndex(WithTexture(liquid, "Smooth"), true);
    const int level = landscape.LiquidLevel.Draw(Rand());
    const int64_t top = std::max<int64_t>(0, (100 - int64_t{level}) * height_ / 100);
    mask_ = 0;
    for (int64_t y = top; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPix(x, static_cast<int>(y), colour);
    mask_ = kAnyPixel;
}

// Ore layers: short streaks at random places below the surface, painted over earth only.
// Each streak starts below the first earth pixel of its column. Those rows are found once: a
// pixel that stops being earth never becomes earth again, so a column's first earth row only
// moves down, when a streak paints over it.
void LandscapeMap::DrawLayers(const Q7Scenario& landscape, TextureMap& textures, int earth) {
    earthTops_.resize(static_cast<size_t>(width_));
    for (int x = 0; x < width_; ++x)
        earthTops_[static_cast<size_t>(x)] = FirstEarthRow(x, 0, earth);
    mask_ = earth;
    const int64_t area = int64_t{width_} * height_;
    int64_t streaksLeft = kMaxTotalLayerCount * area / kPixelsPerStreakUnit;
    for (int slot = 0; slot < kLayerSlots; ++slot) {
        const std::string name = landscape.Layers.NameAt(slot);
        if (name.empty())
            continue;
        const int colour =
            (textures.GetIndex(WithTexture(name, "Rough"), true) + kTextureOffset) % 256;
        const int64_t count =
            std::clamp<int64_t>(landscape.Layers.CountAt(slot), 0, kMaxTotalLayerCount);
        const int64_t streaks = std::min(count * area / kPixelsPerStreakUnit, streaksLeft);
        streaksLeft -= streaks;
        for (int64_t i = 0; i < streaks; ++i) {
            const int x = Rand() % width_;
            const int surface = earthTops_[static_cast<size_t>(x)];
            const int depth = height_ - surface;
            const int y = surface + 5 + (depth - 10 == 0 ? 0 : Rand() % (depth - 10));
            DrawStreak(x, y, Rand() % 15, colour, earth);
        }
    }
    mask_ = kAnyPixel;
}

void LandscapeMap::DrawStreak(int x, int y, int steps, int colour, int earth) {
    for (int step = 0; step < steps; ++step) {
        x += Rand() % 9 - 4;
        y += Rand() % 3 - 1;
        const int skip = Rand() % 3;
        for (int j = 0; j <= 4 - skip; ++j) {
            PaintOre(x + skip + j, y, colour, earth);
            PaintOre(x + skip + j + 1, y + 1, colour, earth);
        }
    }
}

void LandscapeMap::PaintOre(int x, int y, int colour, int earth) {
    SetPix(x, y, colour);
    if (x < 0 || x >= width_)
        return;
    int& top = earthTops_[static_cast<size_t>(x)];
    if (y == top && GetPix(x, y) != earth)
        top = FirstEarthRow(x, y + 1, earth);
}

int LandscapeMap::FirstEarthRow(int x, int fromRow, int earth) const {
    for (int y = fromRow; y < height_; ++y)
        if (GetPix(x, y) == earth)
            return y;
    return height_;
}

} // namespace brixo

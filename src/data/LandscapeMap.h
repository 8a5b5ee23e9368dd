// The landscape map generator: an 8-bit map of texture indices (0 = sky) made from the landscape
// values of a scenario, for the preview of a round's dynamic map.
#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brixo {

struct Q7Scenario;
class TextureMap;

class LandscapeMap {
public:
    // Added to the index of earth textures, so that earth pixels have the top bit set.
    static constexpr int kTextureOffset = 128;
    // SetPix paints any pixel while the mask is kAnyPixel.
    static constexpr int kAnyPixel = -1;

    // Generates the map of `landscape` for `players` players into `buffer` (owned by the
    // caller, rows `pitch` bytes apart). Textures missing from `textures` are added to it.
    // False, with the buffer untouched, when the drawn map does not fit the buffer.
    bool Create(std::span<uint8_t> buffer, int pitch, const Q7Scenario& landscape,
                TextureMap& textures, bool withLayers, int players, const RandomSource& random);

    // Paints a pixel; ignored outside the map, and while the mask is not kAnyPixel, ignored
    // unless the pixel's value equals the mask.
    void SetPix(int x, int y, int value);
    // The pixel's value; 0 outside the map.
    int GetPix(int x, int y) const;

    void SetMask(int mask) { mask_ = mask; }
    int Mask() const { return mask_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return pitch_; }

private:
    int Rand() const { return (*random_)(); }
    void DrawSurface(const Q7Scenario& landscape, int players, int earth);
    void FillEarth(int earth);
    void Flood(const Q7Scenario& landscape, TextureMap& textures);
    void DrawLayers(const Q7Scenario& landscape, TextureMap& textures, int earth);
    void DrawStreak(int x, int y, int steps, int colour, int earth);
    // Paints an ore pixel and keeps the column's first earth row up to date.
    void PaintOre(int x, int y, int colour, int earth);
    // The first row of column x from `fromRow` down whose pixel is earth; the height if none.
    int FirstEarthRow(int x, int fromRow, int earth) const;

    std::span<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    int mask_ = kAnyPixel;
    const RandomSource* random_ = nullptr;
    std::vector<int> earthTops_; // while drawing layers: each column's first earth row
};

} // namespace brixo

// Tests of the value bar's model: pixel and value conversions as tables, values moved by mouse
// and stepped by keys, and values that nobody moved coming back exactly as they were set.
#include "ValueBarModel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brixo {
namespace {

ValueBarModel Bar(int width, int32_t minimum, int32_t maximum) {
    ValueBarModel bar;
    bar.SetWidth(width);
    bar.SetRange(minimum, maximum);
    return bar;
}

std::string Describe(int width, int32_t minimum, int32_t maximum, int x) {
    return "width " + std::to_string(width) + ", " + std::to_string(minimum) + ".." +
           std::to_string(maximum) + ", at " + std::to_string(x);
}

TEST(ValueBarModelTest, BarRoundingTakesHalvesUpAndNegativeNumbersTowardZero) {
    // Halves round up only for positive numbers: 2.5 gives 3, while −2.5 and −2.7 give −2 and −0.5
    // gives 0.
    const std::vector<std::pair<double, int32_t>> cases = {
        {0.0, 0},   {2.4, 2},   {2.5, 3},       {2.9999, 3},  {-0.5, 0},
        {-2.5, -2}, {-2.7, -2}, {-98.667, -98}, {105.0, 105},
    };
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(RoundBarValue(x), rounded) << x;
}

// The left button puts the thumb under the mouse; the value is read from that pixel.
TEST(ValueBarModelTest, ValueFromTheThumbsPixel) {
    struct Case {
        int width;
        int32_t minimum;
        int32_t maximum;
        int x;
        int thumb;
        int32_t value;
    };
    // The thumb is 10 px wide, so its centre moves from 5 to width − 5 and the value is min + (x −
    // 5) × (max − min) / (width − 10), rounded by RoundBarValue: at width 70, x = 6 gives 100 / 60
    // = 1.67, rounded to 2.
    const Case cases[] = {
        {110, 0, 100, 5, 5, 0},
        {110, 0, 100, 105, 105, 100},
        {110, 0, 100, 55, 55, 50},
        {110, 0, 100, 0, 5, 0}, // the thumb stays inside the bar
        {110, 0, 100, 300, 105, 100},
        {70, 0, 100, 6, 6, 2},    // 1.67
        {70, 0, 100, 7, 7, 3},    // 3.33
        {70, 0, 100, 9, 9, 7},    // 6.67
        {110, 40, 250, 6, 6, 42}, // 42.1
        {110, -100, 100, 5, 5, -100},
        {110, -100, 100, 55, 55, 0},
        {310, -100, 100, 7, 7, -98}, // -98.67 rounds toward zero
        {110, 0, 10, 49, 49, 4},     // 4.4
        {110, 0, 10, 50, 50, 5},     // 4.5
        // A range or a track without length reads back the minimum, never a division by zero.
        {110, 50, 50, 80, 80, 50},
        {110, 60, 50, 80, 80, 60},
        {11, 0, 100, 6, 6, 100},
        {11, 0, 100, 0, 5, 0},
        {10, 0, 100, 8, 5, 0},
        {4, 20, 30, 3, 5, 20},
        {0, 20, 30, 3, 5, 20},
    };
    // Whatever the case, the value stays between the minimum and the larger of the two limits.
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.width, c.minimum, c.maximum, c.x));
        ValueBarModel bar = Bar(c.width, c.minimum, c.maximum);
        EXPECT_TRUE(bar.PressThumbAt(c.x));
        EXPECT_EQ(bar.ThumbPosition(), c.thumb);
        EXPECT_EQ(bar.Value(), c.value);
        EXPECT_GE(bar.Value(), c.minimum);
        EXPECT_LE(bar.Value(), std::max(c.minimum, c.maximum));
    }
}

TEST(ValueBarModelTest, ThumbPixelFromASetValueClampedIntoTheRange) {
    struct Case {
        int width;
        int32_t minimum;
        int32_t maximum;
        int32_t value;
        int thumb;
    };
    // The reverse of reading a pixel, after clamping the value: 5 + (v − min) × (width − 10) /
    // (max − min), rounded; 100 on 40..250 gives 5 + 60 × 100 / 210 = 33.6, so 34, and −1 on
    // −100..100 gives 54.5, so 55.
    const Case cases[] = {
        {110, 0, 100, 50, 55},    {110, 0, 100, -5, 5},      {110, 0, 100, 150, 105},
        {70, 0, 100, 3, 7},       {70, 0, 100, 5, 8},        {110, 40, 250, 100, 34},
        {110, -100, 100, -1, 55}, {310, -100, 100, 99, 304}, {110, 50, 50, 50, 5},
        {10, 0, 100, 50, 5},      {0, 0, 100, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.width, c.minimum, c.maximum, c.value));
        ValueBarModel bar = Bar(c.width, c.minimum, c.maximum);
        bar.SetValue(c.value);
        EXPECT_EQ(bar.ThumbPosition(), c.thumb);
        // The thumb spans 5 pixels to each side of its centre.
        EXPECT_EQ(bar.Thumb(), (PixelSpan{c.thumb - 5, c.thumb + 5}));
    }
}

TEST(ValueBarModelTest, BandPixelsAndSpreadConvertOverTheWholeWidth) {
    struct Case {
        int width;
        int32_t spread;
        int pixels;
    };
    // With the range 0..100, the band's pixels are spread × width / 100, clamped into 0..width: 1
    // at width 333 gives 3.33, so 3.
    const Case cases[] = {
        {110, 50, 55}, {110, 100, 110}, {110, 150, 110}, {110, -10, 0},
        {60, 25, 15},  {333, 1, 3},     {0, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", spread " + std::to_string(c.spread));
        ValueBarModel bar = Bar(c.width, 0, 100);
        bar.SetSpread(c.spread);
        EXPECT_EQ(bar.SpreadPixels(), c.pixels);
    }
}

// Loading a record's value, resizing the bar and storing gives back every number inside its range
// as it was, on or off the bar's pixel grid; a number outside its range comes back clamped into
// it (a range whose maximum lies below its minimum holds only the minimum).
TEST(ValueBarModelTest, UntouchedValueAndSpreadAreStoredBackExactlyWithinTheirRanges) {
    struct Case {
        ScenarioValue loaded;
        int32_t std;
        int32_t rnd;
    };
    // Each case loads at width 200 and stores after a resize, so exact values must come from the
    // held numbers, not from pixels; 300 on 40..250 comes back as 250, a negative spread as 0, and
    // the reversed range 8..4 gives its minimum 8.
    const Case cases[] = {
        {{123, 17, 40, 250}, 123, 17}, {{50, 10, 0, 100}, 50, 10},  {{-33, 70, -100, 100}, -33, 70},
        {{1, 99, 0, 1000000}, 1, 99},  {{300, 0, 40, 250}, 250, 0}, {{7, 150, 0, 100}, 7, 100},
        {{-5, -1, 0, 100}, 0, 0},      {{5, 3, 5, 5}, 5, 3},        {{9, 3, 5, 5}, 5, 3},
        {{2, 3, 8, 4}, 8, 3},
    };
    for (const Case& c : cases) {
        for (int width : {110, 37, 333, 11, 10, 0}) {
            SCOPED_TRACE(std::to_string(c.loaded.Std) + "/" + std::to_string(c.loaded.Rnd) +
                         ", width " + std::to_string(width));
            ValueBarModel bar;
            bar.SetWidth(200);
            bar.Load(c.loaded);
            bar.SetWidth(width);
            // Store writes only Std and Rnd; the −7..7 limits of the target stay as they were.
            ScenarioValue stored{0, 0, -7, 7};
            bar.Store(stored);
            EXPECT_EQ(stored, (ScenarioValue{c.std, c.rnd, -7, 7}));
        }
    }
}

// An arrow key steps the number itself by one unit, whatever the bar's width and its pixel grid;
// Left and Right clear the spread, Up and Down leave the value as it was.
TEST(ValueBarModelTest, ArrowKeysStepValueAndSpreadByOneUnitAtEveryWidth) {
    struct Case {
        const char* name;
        ScenarioValue loaded;
        std::vector<BarKey> keys;
        int32_t value;
        int32_t spread;
    };
    using enum BarKey;
    // Left and Right move the value by exactly 1 at any width and clamp it to the range, INT32_MAX
    // included without overflow; Up and Down change the spread by 1, not below 0 and, on 0..100,
    // not above 100.
    const Case cases[] = {
        {"one step up", {50, 30, 0, 100}, {Right}, 51, 0},
        {"one step down", {50, 30, 0, 100}, {Left}, 49, 0},
        {"off the pixel grid", {123, 17, 40, 250}, {Right, Right}, 125, 0},
        {"a wide range", {500, 0, 0, 100000}, {Left, Left, Left}, 497, 0},
        {"a short range", {5, 0, 0, 10}, {Left, Left, Left}, 2, 0},
        {"down to the minimum", {5, 0, 0, 10}, std::vector<BarKey>(30, Left), 0, 0},
        {"up to the maximum", {5, 0, 0, 10}, std::vector<BarKey>(30, Right), 10, 0},
        {"negative numbers", {-99, 0, -100, 100}, {Left, Left}, -100, 0},
        {"the record's largest number", {INT32_MAX, 0, 0, INT32_MAX}, {Right}, INT32_MAX, 0},
        {"a range without length", {5, 3, 5, 5}, {Right}, 5, 0},
        {"band wider", {123, 0, 40, 250}, {Up}, 123, 1},
        {"band wider twice", {50, 7, 0, 100}, {Up, Up}, 50, 9},
        {"band narrower", {50, 40, 0, 100}, {Down}, 50, 39},
        {"band not below 0", {50, 0, 0, 100}, {Down}, 50, 0},
        {"band not beyond its range", {50, 100, 0, 100}, {Up}, 50, 100},
        {"the thumb clears the band", {50, 40, 0, 100}, {Up, Right}, 51, 0},
    };
    for (const Case& c : cases) {
        for (int width : {110, 37, 333, 10}) {
            SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
            ValueBarModel bar;
            bar.SetWidth(width);
            bar.Load(c.loaded);
            for (BarKey key : c.keys)
                EXPECT_TRUE(bar.PressKey(key));
            EXPECT_EQ(bar.Value(), c.value);
            EXPECT_EQ(bar.Spread(), c.spread);
            // The pixels follow the numbers.
            ValueBarModel set;
            set.SetWidth(width);
            set.SetRange(c.loaded.Min, c.loaded.Max);
            set.SetValue(c.value);
            set.SetSpread(c.spread);
            EXPECT_EQ(bar.ThumbPosition(), set.ThumbPosition());
            EXPECT_EQ(bar.SpreadPixels(), set.SpreadPixels());
        }
    }
}

TEST(ValueBarModelTest, RightButtonSpansTheBandFromTheThumbToTheMouse) {
    struct Case {
        int x;
        int pixels;
        int32_t spread;
        PixelSpan band;
    };
    // Thumb at 55 (value 50) on a bar of 110 px.
    const Case cases[] = {
        {80, 20, 18, {30, 80}}, {30, 20, 18, {30, 80}}, {57, 0, 0, {50, 60}},
        {60, 0, 0, {50, 60}},   {61, 1, 1, {49, 61}},   {500, 110, 100, {3, 107}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.x));
        ValueBarModel bar = Bar(110, 0, 100);
        bar.SetValue(50);
        bar.SetSpread(30);
        EXPECT_TRUE(bar.PressBandAt(c.x));
        EXPECT_EQ(bar.SpreadPixels(), c.pixels);
        EXPECT_EQ(bar.Spread(), c.spread);
        EXPECT_EQ(bar.Band(), c.band);
        EXPECT_EQ(bar.Value(), 50);
    }
}

TEST(ValueBarModelTest, TheThumbClearsTheSpreadAndALockedBandIgnoresItsInput) {
    ValueBarModel bar = Bar(110, 0, 100);
    bar.SetValue(37);
    bar.SetSpread(30);
    // With the band locked, right-button presses and Up and Down return false and change nothing,
    // yet the thumb still works.
    bar.SetSpreadEditable(false);
    EXPECT_FALSE(bar.PressBandAt(100));
    EXPECT_FALSE(bar.PressKey(BarKey::Up));
    EXPECT_FALSE(bar.PressKey(BarKey::Down));
    EXPECT_EQ(bar.Value(), 37);
    EXPECT_EQ(bar.Spread(), 30);

    // x = 42 reads back 37, the value already set, but moving the thumb still clears the spread,
    // so the band shrinks to the thumb's own span 37..47.
    EXPECT_TRUE(bar.PressThumbAt(42));
    EXPECT_EQ(bar.Value(), 37);
    EXPECT_EQ(bar.Spread(), 0);
    EXPECT_EQ(bar.Band(), (PixelSpan{37, 47}));
}

TEST(ValueBarModelTest, ResizingKeepsTheValueTheUserChose) {
    ValueBarModel bar = Bar(110, 0, 100);
    // x = 58 reads 53; the band press at 83 lies 25 − 5 = 20 px from the thumb, a spread of 18.
    bar.PressThumbAt(58);
    bar.PressBandAt(83);
    ASSERT_EQ(bar.Value(), 53);
    ASSERT_EQ(bar.Spread(), 18);
    // Resizing keeps the numbers and recomputes the pixels: the thumb is at 5 + 53 × 323 / 100 =
    // 176.2, so 176, and the band at 18 × 333 / 100 = 59.9, so 60.
    bar.SetWidth(333);
    EXPECT_EQ(bar.Value(), 53);
    EXPECT_EQ(bar.Spread(), 18);
    EXPECT_EQ(bar.ThumbPosition(), 176);
    EXPECT_EQ(bar.SpreadPixels(), 60);
}

} // namespace
} // namespace brixo

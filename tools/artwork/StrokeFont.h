// Our own lettering for the titles in the pictures: each letter is a few pen strokes, laid out
// at any size and drawn as flat or as raised, lit letters.
#pragma once

#include "Canvas.h"

#include <string_view>
#include <vector>

namespace brixo::art {

// Laid-out text: pen lines in pixels and the size of the box around the ink (pen width
// included), whose top-left corner is at (0, 0) before the text is moved.
struct TextStrokes {
    std::vector<std::vector<Vec>> Lines;
    float PenRadius = 0;
    float Width = 0;
    float Height = 0;
};

// The strokes of `text` (the characters the artwork uses: "Brixo", "Version", digits, '.', '?',
// and the capitals of the file-type icons) with capitals `capHeight` pixels high, drawn with a
// round pen of `penRadius`, letters `gap` pixels apart beyond the pen. Other characters advance
// like a space.
TextStrokes LayOutText(std::string_view text, float capHeight, float penRadius, float gap = 0);
// The same text moved so that its box starts at `topLeft`.
TextStrokes MovedTo(TextStrokes text, Vec topLeft);
// The text moved so that its box is centred on `centre`.
TextStrokes CentredOn(TextStrokes text, Vec centre);
// The area the pen covers.
Shape TextShape(const TextStrokes& text);

struct RaisedStyle {
    Rgba Top;     // body colour at the top of the letters
    Rgba Bottom;  // and at the baseline
    Rgba Outline; // the band around the letters
    float OutlineWidth = 2;
    Vec ShadowOffset{3, 3};
    int ShadowBlur = 3;
    float ShadowOpacity = 0.5f;
};

// Rounded letters lit from the upper left, with an outline and a soft shadow.
void DrawRaisedText(Canvas& canvas, const TextStrokes& text, const RaisedStyle& style);

} // namespace brixo::art

// The background pictures: textures for controls and pages, and the pictures of the welcome
// dialog, the about box and the promotion dialog.
#include "Backgrounds.h"

#include "Textures.h"
#include "TitleScenes.h"

namespace brixo::art {
namespace {

// A soft light from the top: brighter above, slightly darker below.
void TopLight(Canvas& canvas, float strength) {
    const float height = static_cast<float>(canvas.Height());
    canvas.Adjust([=](int, int y, Rgba c) {
        const float t = (static_cast<float>(y) + 0.5f) / height;
        return Scale(c, 1 + strength * (0.5f - t));
    });
}

} // namespace

Bytes ButtonBackground() {
    // Stretched over every push button: a calm plate of light sandstone.
    Canvas canvas = StoneTexture(128, 32, Rgb(214, 198, 166), 100);
    TopLight(canvas, 0.16f);
    return OpaqueBmp24(canvas);
}

Bytes TabBackground() {
    // Drawn unscaled into each tab header, so wider and taller than any header.
    Canvas canvas = WoodTexture(256, 32, Rgb(212, 176, 128), 101);
    TopLight(canvas, 0.14f);
    return OpaqueBmp24(canvas);
}

Bytes PageBackground() {
    return OpaqueBmp24(ParchmentTexture(256, 256, Rgb(226, 214, 186), 102));
}

Bytes MainBackground() {
    return OpaqueBmp24(FlagstoneTexture(640, 480, Rgb(192, 174, 146), 80, 103));
}

Bytes WelcomeBackground() {
    return OpaqueBmp24(PaintWelcomeScene());
}

Bytes AboutBackground() {
    return OpaqueBmp24(PaintAboutScene());
}

Bytes PromotionBackground() {
    return OpaqueBmp24(PaintPromotionScene());
}

} // namespace brixo::art

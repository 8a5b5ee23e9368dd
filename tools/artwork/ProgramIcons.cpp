// The program icon (a crew member in front of a landscape badge) and the file-type icons (a
// symbol of what the file holds, with its letter on a badge).
#include "ProgramIcons.h"

#include "IconKit.h"
#include "StrokeFont.h"
#include "Symbols.h"

#include <string_view>

namespace brixo::art {
namespace {

void DrawProgramIcon(Pen& pen) {
    const Shape badge = pen.Circle(8, 8, 7.3f);
    pen.Body(badge, [&pen](Vec p) {
        // Sky above, a green hill below.
        return p.Y < pen.P(0, 9.5f).Y ? Mix(Rgb(110, 170, 236), Rgb(200, 226, 246),
                                            (p.Y - pen.P(0, 1).Y) / pen.L(8.5f))
                                      : Rgb(96, 164, 64);
    });
    DrawFigure(pen, 8, 6.6f, 0.82f, ink::Red());
}

Canvas Icon(int size, void (*draw)(Pen&)) {
    Canvas canvas(size, size);
    Pen pen(canvas, 0, 0, static_cast<float>(size));
    draw(pen);
    return canvas;
}

// A page with a folded corner, for files without a symbol of their own.
void DrawPage(Pen& pen) {
    pen.Body(pen.Poly({{2.5f, 0.8f}, {9.6f, 0.8f}, {13.5f, 4.7f}, {13.5f, 15.2f}, {2.5f, 15.2f}}),
             ink::Paper());
    pen.Body(pen.Poly({{9.6f, 0.8f}, {9.6f, 4.7f}, {13.5f, 4.7f}}), Scale(ink::Paper(), 0.85f));
}

// A wooden crate: the group, a container of files.
void DrawCrate(Pen& pen) {
    pen.Body(pen.Rect(1.4f, 3, 13.2f, 11.4f, 1), ink::Wood());
    for (float y : {6.8f, 10.6f})
        pen.Flat(pen.Line({{2, y}, {14, y}}, 0.3f), Scale(ink::Wood(), 0.6f));
    pen.Body(pen.Line({{2.4f, 4}, {13.6f, 13.4f}}, 0.8f), Scale(ink::Wood(), 1.15f));
}

// Ones and zeros on a page: raw binary data.
void DrawBinaryPage(Pen& pen) {
    DrawPage(pen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x = 4 + 2.6f * static_cast<float>(col);
            const float y = 3.2f + 2.8f * static_cast<float>(row);
            if ((row + col) % 2)
                pen.Flat(pen.Ellipse(x + 0.6f, y + 1, 0.8f, 1.1f), Rgb(120, 110, 100));
            else
                pen.Flat(pen.Line({{x + 0.6f, y}, {x + 0.6f, y + 2}}, 0.35f), Rgb(120, 110, 100));
        }
}

// A page with an object drawn on it as a plan: an object definition.
void DrawDefinitionPage(Pen& pen) {
    DrawPage(pen);
    pen.Flat(pen.Rect(4.4f, 4.2f, 6, 6, 0.6f), Rgb(90, 130, 200));
    pen.Flat(pen.Line({{4.4f, 12.2f}, {11.4f, 12.2f}}, 0.35f), Rgb(150, 130, 110));
}

// The file-type icon: the symbol and a round badge with the type's letter at the lower right.
Canvas FileIcon(void (*symbol)(Pen&), std::string_view letter, Rgba badge) {
    Canvas canvas(48, 48);
    Pen pen(canvas, 0, 0, 48);
    symbol(pen);
    pen.Body(pen.Circle(12.2f, 12.2f, 3.6f), badge);
    const TextStrokes text =
        CentredOn(LayOutText(letter, pen.L(4.2f), pen.L(0.5f)), pen.P(12.2f, 12.2f));
    pen.Flat(TextShape(text), ink::Snow());
    return canvas;
}

} // namespace

Bytes ProgramIconBitmap() {
    return KeyedBmp24(Icon(32, DrawProgramIcon));
}
Bytes ProgramIconLarge() {
    return Png(Icon(48, DrawProgramIcon));
}
Bytes ProgramIconSmall() {
    return Png(Icon(16, DrawProgramIcon));
}

Bytes EngineFileIcon() {
    return Png(FileIcon([](Pen& pen) { DrawGear(pen, ink::Iron()); }, "X", Rgb(200, 50, 40)));
}
Bytes FolderFileIcon() {
    return Png(FileIcon([](Pen& pen) { DrawFolder(pen, false); }, "F", Rgb(176, 110, 40)));
}
Bytes GroupFileIcon() {
    return Png(FileIcon(DrawCrate, "G", Rgb(120, 84, 50)));
}
Bytes ScenarioFileIcon() {
    return Png(FileIcon(DrawMap, "S", Rgb(50, 150, 60)));
}
Bytes PlayerFileIcon() {
    return Png(FileIcon(DrawCrew, "P", Rgb(40, 96, 200)));
}
Bytes DefinitionFileIcon() {
    return Png(FileIcon(DrawDefinitionPage, "D", Rgb(130, 70, 190)));
}
Bytes ObjectInfoFileIcon() {
    return Png(FileIcon([](Pen& pen) { DrawFigure(pen, 7.4f, 5.4f, 1, ink::Leaf()); }, "O",
                        Rgb(30, 150, 170)));
}
Bytes MaterialFileIcon() {
    return Png(FileIcon(DrawRocks, "M", Rgb(150, 100, 60)));
}
Bytes BinaryFileIcon() {
    return Png(FileIcon(DrawBinaryPage, "B", Rgb(96, 100, 110)));
}

} // namespace brixo::art

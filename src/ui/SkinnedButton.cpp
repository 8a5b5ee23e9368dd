// Painting of the skinned push button: picture, raised or sunken edge, caption, focus.
#include "SkinnedButton.h"

#include "Dib.h"
#include "SkinPainting.h"
#include "Sound.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <qdrawutil.h>

namespace brixo {
namespace {

constexpr int kFocusInset = 3; // inside the 2-pixel edge
constexpr int kClickWave = 157;

} // namespace

SkinnedButton::SkinnedButton(const QString& text, const Dib* background, QWidget* parent)
    : QPushButton(text, parent), background_(background) {
    ClickSound();
    // Connected before anyone else, so the sound comes first and the button's work after it.
    connect(this, &QPushButton::clicked, this, [] { ClickSound().Play(); });
}

Sound& SkinnedButton::ClickSound() {
    // It belongs to the application object, so that it goes before Qt shuts down.
    static QPointer<Sound> sound;
    if (!sound)
        sound = new Sound(kClickWave, QCoreApplication::instance());
    return *sound;
}

void SkinnedButton::SetBackground(const Dib* background) {
    background_ = background;
    update();
}

void SkinnedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (background_)
        background_->DrawToWidget(painter, this);
    const bool pressed = isDown();
    qDrawWinButton(&painter, area, palette(), pressed);
    const int shift = pressed ? 1 : 0;
    DrawEmbossedCaption(painter, area.translated(shift, shift), text(), isEnabled());
    if (hasFocus())
        DrawFocusFrame(painter,
                       area.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

} // namespace brixo

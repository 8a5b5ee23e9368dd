// Painting of the skinned push button: picture, raised or sunken edge, caption, focus.
#include "SkinnedButton.h"

#include "Dib.h"
#include "SkinPainting.h"

#include <QPainter>
#include <qdrawutil.h>

namespace brixo {
namespace {

constexpr int kFocusInset = 3; // inside the 2-pixel edge

std::function<void()>& ClickHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

SkinnedButton::SkinnedButton(const QString& text, const Dib* background, QWidget* parent)
    : QPushButton(text, parent), background_(background) {
    // Connected before anyone else, so the hook comes first and the button's work after it.
    connect(this, &QPushButton::clicked, this, [] {
        if (ClickHook())
            ClickHook()();
    });
}

void SkinnedButton::SetClickHook(std::function<void()> hook) {
    ClickHook() = std::move(hook);
}

void SkinnedButton::SetBackground(const Dib* background) {
    background_ = background;
    update();
}

void SkinnedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (background_)
        background_->DrawStretched(painter, area);
    const bool pressed = isDown();
    qDrawWinButton(&painter, area, palette(), pressed);
    const int shift = pressed ? 1 : 0;
    DrawEmbossedCaption(painter, area.translated(shift, shift), text(), isEnabled());
    if (hasFocus())
        DrawFocusFrame(painter,
                       area.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

} // namespace brixo

// A push button painted over the button background picture, with an embossed caption; a click
// plays the click sound before the button does its work.
#pragma once

#include <QPushButton>

namespace brixo {

class Dib;
class Sound;

class SkinnedButton : public QPushButton {
    Q_OBJECT

public:
    // `background` belongs to the caller and must outlive the button; none paints no picture.
    explicit SkinnedButton(const QString& text, const Dib* background = nullptr,
                           QWidget* parent = nullptr);

    void SetBackground(const Dib* background);
    const Dib* Background() const { return background_; }

    // The click sound (wave 157) that every skinned button shares, set up with the first one.
    static Sound& ClickSound();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Dib* background_ = nullptr;
};

} // namespace brixo

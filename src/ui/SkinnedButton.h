// A push button painted over the button background picture, with an embossed caption; a click
// runs the click hook (the application's click sound) before the button does its work.
#pragma once

#include <QPushButton>
#include <functional>

namespace brixo {

class Dib;

class SkinnedButton : public QPushButton {
    Q_OBJECT

public:
    // `background` belongs to the caller and must outlive the button; none paints no picture.
    explicit SkinnedButton(const QString& text, const Dib* background = nullptr,
                           QWidget* parent = nullptr);

    void SetBackground(const Dib* background);
    const Dib* Background() const { return background_; }

    // What every skinned button does on a click before its own work; none by default. The
    // application plays its click sound here.
    static void SetClickHook(std::function<void()> hook);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Dib* background_ = nullptr;
};

} // namespace brixo

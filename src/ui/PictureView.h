// A picture place of a window: draws a bitmap stretched over its whole area, or nothing.
#pragma once

#include <QWidget>

namespace brixo {

class Dib;

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // The picture to draw; not owned, none (nullptr) or an invalid one draws nothing.
    void SetPicture(const Dib* picture);
    const Dib* Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Dib* picture_ = nullptr;
};

} // namespace brixo

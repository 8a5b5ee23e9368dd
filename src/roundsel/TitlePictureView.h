// The picture area of the round page: the selected round's or folder's title picture,
// stretched over the whole area.
#pragma once

#include <QWidget>

namespace brixo {

class Dib;

class TitlePictureView : public QWidget {
    Q_OBJECT

public:
    explicit TitlePictureView(QWidget* parent = nullptr);

    // Shows `picture` (which must outlive its use here), or nothing; `title` names it for
    // assistive technology.
    void SetPicture(const Dib* picture, const QString& title);
    bool HasPicture() const { return picture_ != nullptr; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Dib* picture_ = nullptr;
};

} // namespace brixo

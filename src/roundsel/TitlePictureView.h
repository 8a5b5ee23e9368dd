// The picture area of the round page: the selected round's or folder's title picture,
// stretched over the whole area.
#pragma once

#include <QImage>
#include <QWidget>

namespace brixo {

class TitlePictureView : public QWidget {
    Q_OBJECT

public:
    explicit TitlePictureView(QWidget* parent = nullptr);

    // Shows `picture`, or nothing when it is null; `title` names it for assistive technology.
    void SetPicture(const QImage& picture, const QString& title);
    bool HasPicture() const { return !picture_.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace brixo

// A drop-down list whose items are the pictures of a bitmap strip; the chosen picture's index is
// the value it edits.
#pragma once

#include "ImageList.h"

#include <QComboBox>

namespace brixo {

class IconComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit IconComboBox(QWidget* parent = nullptr);

    // Cuts bitmap resource `bitmapId` into pictures of `imageWidth` x `imageHeight` (magenta
    // transparent) and makes the items as high as the pictures. Unless `withoutItems`, adds one
    // item per picture (text: its index, item data: its index). Then selects the item whose
    // value is `selected` (-1: none). False when the bitmap gives no picture.
    bool Fill(int bitmapId, int imageWidth, int imageHeight, bool withoutItems = false,
              int selected = -1);
    // The same from a strip already in memory.
    bool FillFromStrip(const QImage& strip, int imageWidth, int imageHeight,
                       bool withoutItems = false, int selected = -1);

    // Gives the item of picture i the spoken name names[i]: its text, its text for assistive
    // technology and its tooltip. Items without a (non-empty) name keep their number.
    void NamePictures(const QStringList& names);

    // The picture index of the chosen item; -1 when none is chosen.
    int Value() const;
    // Chooses the item of picture `value`; none when there is no such item.
    void SetValue(int value);

    const ImageList& Images() const { return images_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageList images_;
};

} // namespace brixo

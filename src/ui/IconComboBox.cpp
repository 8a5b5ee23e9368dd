// The drop-down list of pictures: every item, and the selection field, draws its picture.
#include "IconComboBox.h"

#include "Dib.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace brixo {
namespace {

// Draws an item as its picture on the item's background; the text (the picture's name, or its
// index) is only there for assistive technology and keyboard search.
class PictureItemDelegate : public QStyledItemDelegate {
public:
    PictureItemDelegate(const ImageList& images, QSize imageSize, QObject* parent)
        : QStyledItemDelegate(parent), images_(images), imageSize_(imageSize) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // This copy has its text, icon and display feature cleared, so the style draws only the
        // item's background, selection and focus, not the text kept for assistive technology.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        background.icon = QIcon();
        background.features &= ~QStyleOptionViewItem::HasDisplay;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        // Without a widget there is no style, and only the picture is drawn.
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        // The picture index is the item's Qt::UserRole data, where addItem's second argument
        // stores it.
        const int picture = index.data(Qt::UserRole).toInt();
        // The picture sits 2 px from the left and is centred vertically: a 16 px picture in a 20
        // px row starts 2 px down.
        const QPoint at(option.rect.left() + 2,
                        option.rect.top() + (option.rect.height() - imageSize_.height()) / 2);
        images_.Draw(*painter, picture, at);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Each item is as high as a picture and 4 px wider (2 px on each side), whatever its text.
        return imageSize_ + QSize(4, 0);
    }

private:
    const ImageList& images_;
    QSize imageSize_;
};

} // namespace

IconComboBox::IconComboBox(QWidget* parent) : QComboBox(parent) {}

QSize IconComboBox::sizeHint() const {
    // One picture with the style's frame and arrow around it; the item texts are not shown.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, iconSize() + QSize(4, 0), this);
}

QSize IconComboBox::minimumSizeHint() const {
    // The minimum equals the preferred size, so a layout does not shrink the box below one framed
    // picture.
    return sizeHint();
}

bool IconComboBox::Fill(int bitmapId, int imageWidth, int imageHeight, bool withoutItems,
                        int selected) {
    Dib strip;
    strip.LoadResource(bitmapId);
    return FillFromStrip(strip.ToImage(), imageWidth, imageHeight, withoutItems, selected);
}

bool IconComboBox::FillFromStrip(const QImage& strip, int imageWidth, int imageHeight,
                                 bool withoutItems, int selected) {
    // Items and images are both cleared first, so a fill that fails leaves an empty box rather
    // than the old pictures.
    clear();
    images_ = ImageList();
    if (strip.isNull() || !images_.AddStrip(strip, imageWidth, imageHeight))
        return false;
    const QSize imageSize(imageWidth, imageHeight);
    setIconSize(imageSize);
    // The delegate refers to images_ itself rather than a copy, so it draws whatever the list
    // holds at paint time.
    setItemDelegate(new PictureItemDelegate(images_, imageSize, this));
    // With withoutItems only the images are loaded; items added later must carry a picture index
    // as their data for the delegate and Value to work.
    if (!withoutItems) {
        for (int picture = 0; picture < images_.Count(); ++picture)
            addItem(QString::number(picture), picture);
    }
    SetValue(selected);
    return true;
}

void IconComboBox::NamePictures(const QStringList& names) {
    for (int item = 0; item < count(); ++item) {
        const int picture = itemData(item).toInt();
        // Names are matched by picture index, not by item position, so items in any order get
        // their own names; negative indices, missing names and empty names are skipped.
        if (picture < 0 || picture >= names.size() || names[picture].isEmpty())
            continue;
        const QString& name = names[picture];
        setItemText(item, name);
        setItemData(item, name, Qt::AccessibleTextRole);
        setItemData(item, name, Qt::ToolTipRole);
    }
}

int IconComboBox::Value() const {
    // An index of -1 means no choice and gives -1, where toInt on the invalid data would give 0.
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void IconComboBox::SetValue(int value) {
    // findData gives -1 when no item holds `value`, so an unknown value also clears the choice.
    setCurrentIndex(value < 0 ? -1 : findData(value));
}

void IconComboBox::paintEvent(QPaintEvent*) {
    // The selection field shows the chosen picture instead of its index.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The text is replaced by the picture of Value(); with no choice Icon(-1) is null and the
    // field stays empty.
    option.currentText.clear();
    option.currentIcon = images_.Icon(Value());
    option.iconSize = iconSize();
    // The frame and arrow are drawn first, then the label with the icon on top of them.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace brixo

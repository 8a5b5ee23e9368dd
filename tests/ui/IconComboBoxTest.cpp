// The drop-down list of pictures: one item per picture of the strip, the picture index as the
// value, and the chosen picture drawn in the selection field.
#include "IconComboBox.h"

#include "UiTestSupport.h"

#include <QAccessible>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// A strip of `count` pictures 8 x 6, picture i filled with colours[i].
QImage Strip(const QList<QRgb>& colours) {
    QImage strip(8 * static_cast<int>(colours.size()), 6, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int i = 0; i < colours.size(); ++i)
        painter.fillRect(8 * i, 0, 8, 6, QColor(colours[i]));
    return strip;
}

TEST(IconComboBox, OneItemPerPictureWithItsIndexAsValue) {
    IconComboBox box;
    ASSERT_TRUE(box.FillFromStrip(Strip({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}), 8, 6,
                                  false, 2));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(1), QStringLiteral("1"));
    EXPECT_EQ(box.Value(), 2);
    EXPECT_EQ(box.iconSize(), QSize(8, 6));
    box.SetValue(0);
    EXPECT_EQ(box.currentIndex(), 0);
    box.SetValue(7); // no such picture: nothing chosen
    EXPECT_EQ(box.Value(), -1);
}

TEST(IconComboBox, NamedPicturesAreSpokenByTheirNames) {
    IconComboBox box;
    ASSERT_TRUE(box.FillFromStrip(Strip({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}), 8, 6,
                                  false, 1));
    box.NamePictures({u"Rot"_s, u"Grün"_s}); // the third picture has no name
    const struct {
        int item;
        QString spoken;
    } cases[] = {{0, u"Rot"_s}, {1, u"Grün"_s}, {2, u"2"_s}};
    for (const auto& c : cases) {
        const QModelIndex index = box.model()->index(c.item, 0);
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(), c.item < 2 ? c.spoken : QString())
            << c.item;
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), c.item < 2 ? c.spoken : QString())
            << c.item;
        EXPECT_EQ(box.itemText(c.item), c.spoken) << c.item;
    }
    // Assistive technology hears the chosen picture's name.
    box.show();
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Value), u"Grün"_s);
    EXPECT_EQ(box.Value(), 1);
}

TEST(IconComboBox, WithoutItemsOrWithoutPictures) {
    IconComboBox box;
    ASSERT_TRUE(box.FillFromStrip(Strip({qRgb(1, 2, 3), qRgb(4, 5, 6)}), 8, 6, true));
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.Images().Count(), 2);
    EXPECT_EQ(box.Value(), -1);
    EXPECT_FALSE(box.FillFromStrip(QImage(), 8, 6));
    EXPECT_FALSE(box.FillFromStrip(Strip({qRgb(1, 2, 3)}), 16, 6));
}

TEST(IconComboBox, SelectionFieldShowsTheChosenPicture) {
    IconComboBox box;
    box.FillFromStrip(Strip({qRgb(255, 0, 0), qRgb(0, 0, 255)}), 8, 6, false, 1);
    box.resize(box.sizeHint());
    const QImage shown = box.grab().toImage();
    EXPECT_FALSE(BoundingBox(shown, shown.rect(), Is(qRgb(0, 0, 255))).isNull());
    EXPECT_TRUE(BoundingBox(shown, shown.rect(), Is(qRgb(255, 0, 0))).isNull());
}

TEST(IconComboBox, FillsFromTheProgramsBitmaps) {
    IconComboBox colours;
    ASSERT_TRUE(colours.Fill(109, 48, 36, false, 0));
    EXPECT_GT(colours.count(), 1);
    IconComboBox controls;
    ASSERT_TRUE(controls.Fill(106, 80, 36));
    EXPECT_GT(controls.count(), 1);
    EXPECT_EQ(controls.Value(), -1);
    // Each box is large enough to show a whole picture beside its arrow.
    for (const IconComboBox* box : {&colours, &controls}) {
        const QSize picture = box->iconSize();
        EXPECT_GT(box->sizeHint().width(), picture.width());
        EXPECT_GE(box->sizeHint().height(), picture.height());
        EXPECT_EQ(box->minimumSizeHint(), box->sizeHint());
    }
}

} // namespace
} // namespace brixo::test

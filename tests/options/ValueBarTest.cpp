// Tests of the value bar as a widget: what mouse and keys do to value and spread in each user
// mode, what it paints, the number it shows and where, the tooltip of its band, and how
// assistive technology reads and sets it.
#include "ValueBar.h"

#include "ColourContrast.h"
#include "QtTestApplication.h"
#include "StringTable.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// 110 px wide over 0..100: thumb position 5 is 0, 105 is 100, one pixel is one unit.
constexpr int kWidth = 110;
const QColor kNormal(200, 30, 30);
const QColor kFocused(30, 160, 30);

class ValueBarTest : public testing::Test {
protected:
    ValueBarTest() {
        bar.resize(kWidth, ValueBar::kHeight);
        bar.SetRange(0, 100);
        bar.SetColours(kNormal, kFocused);
    }

    void Press(Qt::MouseButton button, int x) { QTest::mousePress(&bar, button, {}, QPoint(x, 5)); }
    void Release(Qt::MouseButton button, int x) {
        QTest::mouseRelease(&bar, button, {}, QPoint(x, 5));
    }
    // A move with `buttons` held down, as a drag sends it.
    void Drag(Qt::MouseButtons buttons, int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), bar.mapToGlobal(QPointF(x, 5)),
                         Qt::NoButton, buttons, {});
        QApplication::sendEvent(&bar, &move);
    }
    void Key(Qt::Key key) { QTest::keyClick(&bar, key); }
    QRgb PixelAt(int x, int y) { return bar.grab().toImage().pixel(x, y); }
    void Focus() {
        bar.show();
        QApplication::setActiveWindow(&bar);
        bar.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
        ASSERT_TRUE(bar.hasFocus());
    }

    ValueBar bar;
    QSignalSpy edited{&bar, &ValueBar::Edited};
};

TEST_F(ValueBarTest, LeftButtonPutsTheThumbWhereClickedAndDraggedAndClearsTheSpread) {
    bar.SetUserMode(1);
    bar.SetValue(10);
    bar.SetSpread(20);

    Press(Qt::LeftButton, 55);
    EXPECT_EQ(bar.Value(), 50);
    EXPECT_EQ(bar.Spread(), 0);
    Drag(Qt::LeftButton, 80);
    EXPECT_EQ(bar.Value(), 75);
    Drag(Qt::LeftButton, 500); // the mouse is held beyond the bar's end
    EXPECT_EQ(bar.Value(), 100);
    Release(Qt::LeftButton, 500);
    EXPECT_EQ(edited.count(), 3);

    Drag(Qt::NoButton, 30); // moving without a button changes nothing
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_EQ(edited.count(), 3);
}

TEST_F(ValueBarTest, RightButtonSizesTheBandFromTheThumbInAdvancedMode) {
    bar.SetUserMode(1);
    bar.SetValue(50); // thumb at 55, 50..60

    Press(Qt::RightButton, 60 + 30);
    EXPECT_EQ(bar.Spread(), 27); // 30 px of 110 are 27.27
    EXPECT_EQ(bar.Value(), 50);
    Drag(Qt::RightButton, 50 - 11);
    EXPECT_EQ(bar.Spread(), 10);
    Drag(Qt::RightButton, 55); // on the thumb
    EXPECT_EQ(bar.Spread(), 0);
    EXPECT_EQ(edited.count(), 3);
}

// A key step is one unit of the value or the spread, on a narrow bar as on a wide one.
TEST_F(ValueBarTest, ArrowKeysStepValueAndSpreadByOneUnit) {
    bar.SetUserMode(2);
    for (int width : {kWidth, 37, 333}) {
        SCOPED_TRACE(width);
        bar.resize(width, ValueBar::kHeight);
        bar.SetValue(50);
        bar.SetSpread(0);
        edited.clear();

        Key(Qt::Key_Up);
        Key(Qt::Key_Up);
        EXPECT_EQ(bar.Spread(), 2);
        Key(Qt::Key_Down);
        EXPECT_EQ(bar.Spread(), 1);
        Key(Qt::Key_Right);
        EXPECT_EQ(bar.Value(), 51);
        EXPECT_EQ(bar.Spread(), 0);
        Key(Qt::Key_Left);
        Key(Qt::Key_Left);
        EXPECT_EQ(bar.Value(), 49);
        EXPECT_EQ(edited.count(), 6);

        // The ends hold the thumb.
        bar.SetValue(0);
        Key(Qt::Key_Left);
        EXPECT_EQ(bar.Value(), 0);
        bar.SetValue(100);
        Key(Qt::Key_Right);
        EXPECT_EQ(bar.Value(), 100);
    }
}

TEST_F(ValueBarTest, TheBarKeepsTheArrowKeysForItself) {
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&bar, &up); // beginner mode: Up changes nothing
    EXPECT_TRUE(up.isAccepted());
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(&bar, &letter);
    EXPECT_FALSE(letter.isAccepted());
}

// Value and spread announce every change, whoever made it; Edited tells the user's changes
// only, once for each press, move or key.
TEST_F(ValueBarTest, EveryChangeIsAnnouncedAndOnlyTheUsersIsAnEdit) {
    bar.SetUserMode(1);
    QSignalSpy values{&bar, &ValueBar::ValueChanged};
    QSignalSpy spreads{&bar, &ValueBar::SpreadChanged};
    struct Step {
        const char* what;
        std::function<void()> change;
        QList<int> values;
        QList<int> spreads;
        int edits;
    };
    const Step steps[] = {
        {"SetValue", [this] { bar.SetValue(40); }, {40}, {}, 0},
        {"the same value", [this] { bar.SetValue(40); }, {}, {}, 0},
        {"SetSpread", [this] { bar.SetSpread(10); }, {}, {10}, 0},
        {"a range that clamps the value", [this] { bar.SetRange(0, 30); }, {30}, {}, 0},
        {"Load",
         [this] {
             bar.Load({20, 5, 0, 100});
         },
         {20},
         {5},
         0},
        {"the property", [this] { bar.setProperty("value", 25); }, {25}, {}, 0},
        {"a click: value and spread", [this] { Press(Qt::LeftButton, 55); }, {50}, {0}, 1},
        {"a click on the thumb", [this] { Press(Qt::LeftButton, 55); }, {}, {}, 1},
        {"Up widens the band", [this] { Key(Qt::Key_Up); }, {}, {1}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        values.clear();
        spreads.clear();
        edited.clear();
        step.change();
        QList<int> valuesSeen, spreadsSeen;
        for (const QList<QVariant>& signal : values)
            valuesSeen.append(signal.front().toInt());
        for (const QList<QVariant>& signal : spreads)
            spreadsSeen.append(signal.front().toInt());
        EXPECT_EQ(valuesSeen, step.values);
        EXPECT_EQ(spreadsSeen, step.spreads);
        EXPECT_EQ(edited.count(), step.edits);
    }
    // The value's signal has the name that every self-drawn bar uses.
    const QMetaObject& meta = *bar.metaObject();
    EXPECT_EQ(meta.property(meta.indexOfProperty("value")).notifySignal().name(),
              QByteArray("ValueChanged"));
    EXPECT_EQ(meta.property(meta.indexOfProperty("spread")).notifySignal().name(),
              QByteArray("SpreadChanged"));
}

// What a beginner, and a field without spread, cannot do to the band; the spread the bar was
// given stays as it was.
struct NoBandCase {
    const char* name;
    int userMode;
    bool spreadEnabled;
};

class NoBandTest : public ValueBarTest, public testing::WithParamInterface<NoBandCase> {};

TEST_P(NoBandTest, RightButtonAndUpDownChangeNothing) {
    bar.SetUserMode(GetParam().userMode);
    bar.SetSpreadEnabled(GetParam().spreadEnabled);
    bar.SetValue(50);
    bar.SetSpread(33);

    Press(Qt::RightButton, 100);
    Drag(Qt::RightButton, 90);
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    EXPECT_EQ(bar.Spread(), 33);
    EXPECT_EQ(bar.Value(), 50);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(bar.BandShown());

    // Nor is the band drawn: beside the thumb (50..60) the trough stays white.
    EXPECT_EQ(PixelAt(70, 5) & RGB_MASK, QColor(Qt::white).rgb() & RGB_MASK);
    ScenarioValue stored{};
    bar.Store(stored);
    EXPECT_EQ(stored.Rnd, 33);
}

INSTANTIATE_TEST_SUITE_P(Modes, NoBandTest,
                         testing::Values(NoBandCase{"Beginner", 0, true},
                                         NoBandCase{"WithoutSpread", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueBarTest, PaintsTroughBandAndThumb) {
    bar.SetUserMode(1);
    bar.SetValue(50);  // thumb 50..60
    bar.SetSpread(10); // 11 px of band on either side: 39..71
    const QImage picture = bar.grab().toImage();
    const QRect area = picture.rect();

    // The band, inset 3 px at top and bottom, and the thumb are the normal colour; the trough
    // beside them is white.
    const QRect coloured = test::BoundingBox(picture, area, test::Is(kNormal.rgb()));
    EXPECT_EQ(coloured.left(), 39);
    EXPECT_EQ(coloured.right(), 70);
    EXPECT_EQ(picture.pixel(45, 3) & RGB_MASK, kNormal.rgb() & RGB_MASK);
    EXPECT_EQ(picture.pixel(45, 6) & RGB_MASK, kNormal.rgb() & RGB_MASK);
    EXPECT_NE(picture.pixel(45, 2) & RGB_MASK, kNormal.rgb() & RGB_MASK);
    EXPECT_NE(picture.pixel(45, 7) & RGB_MASK, kNormal.rgb() & RGB_MASK);
    EXPECT_EQ(picture.pixel(80, 5) & RGB_MASK, QColor(Qt::white).rgb() & RGB_MASK);
    EXPECT_EQ(picture.pixel(30, 5) & RGB_MASK, QColor(Qt::white).rgb() & RGB_MASK);
    // The thumb is 10 px wide with a raised edge around its colour.
    const QRect thumbFill =
        test::BoundingBox(picture, QRect(48, 0, 14, ValueBar::kHeight), test::Is(kNormal.rgb()));
    EXPECT_EQ(thumbFill.top(), 2);
    EXPECT_NE(picture.pixel(50, 1) & RGB_MASK, kNormal.rgb() & RGB_MASK);
}

// In the default colours the band is the pale button face: its edge still stands out from the
// white track by the contrast that a mark needs.
TEST(ValueBarContrastTest, BandInDefaultColoursCanBeSeen) {
    ValueBar bar;
    bar.resize(kWidth, ValueBar::kHeight);
    bar.SetRange(0, 100);
    bar.SetUserMode(1);
    bar.SetValue(50);
    bar.SetSpread(20);
    const QImage picture = bar.grab().toImage();
    double strongest = 0;
    for (int x = 30; x < 48; ++x) // left of the thumb, inside the band
        for (int y = 3; y <= 6; ++y)
            strongest = std::max(strongest, ContrastRatio(picture.pixelColor(x, y), Qt::white));
    EXPECT_GE(strongest, kMarkContrast);
}

TEST_F(ValueBarTest, FocusedThumbTakesTheFocusedColour) {
    bar.SetValue(50);
    EXPECT_EQ(PixelAt(55, 4) & RGB_MASK, kNormal.rgb() & RGB_MASK);
    Focus();
    const QImage focused = bar.grab().toImage();
    EXPECT_EQ(focused.pixel(55, 4) & RGB_MASK, kFocused.rgb() & RGB_MASK);
    EXPECT_TRUE(test::BoundingBox(focused, focused.rect(), test::Is(kNormal.rgb())).isNull());
}

TEST_F(ValueBarTest, DisabledBarShowsOnlyItsTrough) {
    bar.SetValue(50);
    bar.setEnabled(false);
    const QImage picture = bar.grab().toImage();
    EXPECT_TRUE(test::BoundingBox(picture, picture.rect(), test::Is(kNormal.rgb())).isNull());
    EXPECT_EQ(picture.pixel(55, 5) & RGB_MASK,
              bar.palette().color(QPalette::Button).rgb() & RGB_MASK);
}

TEST_F(ValueBarTest, KeepsValuesUntilTheUserMovesAndFollowsResizes) {
    const ScenarioValue loaded{37, 13, -20, 300};
    bar.Load(loaded);
    bar.resize(57, ValueBar::kHeight); // a width whose pixels cannot hold 37 and 13
    ScenarioValue stored{};
    bar.Store(stored);
    EXPECT_EQ(stored.Std, 37);
    EXPECT_EQ(stored.Rnd, 13);
    EXPECT_EQ(bar.Minimum(), -20);
    EXPECT_EQ(bar.Maximum(), 300);

    // After a resize the click lands in the new width: the end of the bar is the maximum.
    Press(Qt::LeftButton, 57 - 5);
    EXPECT_EQ(bar.Value(), 300);
}

TEST_F(ValueBarTest, AssistiveTechnologyReadsAndSetsTheValue) {
    bar.setAccessibleName(u"Regen"_s);
    bar.SetValue(40);
    bar.SetSpread(10);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Regen"_s);
    EXPECT_EQ(accessible->text(QAccessible::Value), u"40"_s); // beginners see no spread
    bar.SetUserMode(1);
    EXPECT_EQ(accessible->text(QAccessible::Value), u"40 \u00b1 10"_s);

    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 40);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    value->setCurrentValue(73);
    EXPECT_EQ(bar.Value(), 73);
    EXPECT_EQ(bar.Spread(), 10);
    EXPECT_EQ(edited.count(), 1);
    value->setCurrentValue(500);
    EXPECT_EQ(bar.Value(), 100);

    bar.setEnabled(false);
    value->setCurrentValue(20);
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_EQ(edited.count(), 2);
}

// The number beside the track shows what assistive technology reads, after every change,
// whoever made it.
TEST_F(ValueBarTest, NumberShowsWhatAssistiveTechnologyReads) {
    bar.ShowNumber();
    bar.resize(400, bar.sizeHint().height());
    const QLabel* number = bar.Number();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    bar.SetValue(40);
    bar.SetSpread(10);

    struct Step {
        const char* what;
        std::function<void()> act;
        QString shown;
    };
    const Step steps[] = {
        {"a beginner sees the value", [] {}, u"40"_s},
        {"from user mode 1 with the spread", [&] { bar.SetUserMode(1); }, u"40 \u00b1 10"_s},
        {"Right", [&] { Key(Qt::Key_Right); }, u"41 \u00b1 0"_s},
        {"Up", [&] { Key(Qt::Key_Up); }, u"41 \u00b1 1"_s},
        {"left button at the track's start", [&] { Press(Qt::LeftButton, 5); }, u"0 \u00b1 0"_s},
        {"right button dragged far", [&] { Drag(Qt::RightButton, 2000); }, u"0 \u00b1 100"_s},
        {"set by the program", [&] { bar.SetValue(7); }, u"7 \u00b1 100"_s},
        {"loaded",
         [&] {
             bar.Load({123, 17, 0, 250});
         },
         u"123 \u00b1 17"_s},
        {"a field without spread", [&] { bar.SetSpreadEnabled(false); }, u"123"_s},
        {"the range clamps", [&] { bar.SetRange(0, 100); }, u"100"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(number->text(), step.shown);
        EXPECT_EQ(accessible->text(QAccessible::Value), step.shown);
    }

    // A click on the number leaves the value alone.
    edited.clear();
    const QPoint onNumber = number->geometry().center();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, onNumber);
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_EQ(edited.count(), 0);
}

// The number sits beside the track unless the bar is held so narrow that the track would be too
// short beside it; then it sits below. The track's ends are the range's ends wherever the number
// is.
TEST_F(ValueBarTest, NumberSitsBesideTheTrackAndBelowOnANarrowBar) {
    bar.ShowNumber();
    bar.SetUserMode(1);
    bar.show();
    struct Case {
        int width;
        bool beside;
    };
    for (const Case& c : {Case{300, true}, Case{150, true}, Case{70, false}}) {
        SCOPED_TRACE(c.width);
        bar.setFixedWidth(c.width);
        bar.resize(c.width, bar.sizeHint().height());
        const QRect track = bar.TrackRect();
        const QRect number = bar.Number()->geometry();
        EXPECT_EQ(track.height(), ValueBar::kHeight);
        EXPECT_TRUE(bar.rect().contains(track));
        EXPECT_TRUE(bar.rect().contains(number));
        EXPECT_FALSE(track.intersects(number));
        EXPECT_GE(number.height(), bar.Number()->fontMetrics().height());
        if (c.beside) {
            EXPECT_EQ(number.right(), c.width - 1);
            EXPECT_LT(track.right(), number.left());
            EXPECT_GE(track.width(), 60);
        } else {
            EXPECT_EQ(track.width(), c.width);
            EXPECT_GT(number.top(), track.bottom());
        }
        Press(Qt::LeftButton, track.right());
        EXPECT_EQ(bar.Value(), 100);
        Press(Qt::LeftButton, track.left());
        EXPECT_EQ(bar.Value(), 0);
    }
}

// In a layout that holds the bar to the width of a small picture, the bar grows to show the
// number below its track.
TEST(ValueBarLayoutTest, NarrowBarInALayoutMakesRoomForItsNumberBelow) {
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* bar = new ValueBar(&page);
    bar->ShowNumber();
    bar->setFixedWidth(70);
    column->addWidget(bar);
    column->addStretch(1);
    page.resize(200, 200);
    page.show();
    QApplication::processEvents();
    const QRect number = bar->Number()->geometry();
    EXPECT_EQ(bar->TrackRect(), QRect(0, 0, 70, ValueBar::kHeight));
    EXPECT_GE(bar->height(), ValueBar::kHeight + bar->Number()->fontMetrics().height());
    EXPECT_TRUE(bar->rect().contains(number));
    EXPECT_GT(number.top(), bar->TrackRect().bottom());
}

// The tooltip explains the band while it is shown: from user mode 1 on, on a field with a
// spread, on an enabled bar. A tooltip of its own stays.
TEST(ValueBarHintTest, TooltipExplainsTheBandWhileItIsShown) {
    struct Case {
        const char* name;
        int userMode;
        bool spreadEnabled;
        bool enabled;
        bool explained;
    };
    const Case cases[] = {
        {"beginner", 0, true, true, false},    {"advanced", 1, true, true, true},
        {"professional", 2, true, true, true}, {"without spread", 2, false, true, false},
        {"disabled", 1, true, false, false},
    };
    const QString own = u"Regen"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueBar bar;
        bar.setToolTip(own);
        bar.SetUserMode(c.userMode);
        bar.SetSpreadEnabled(c.spreadEnabled);
        bar.setEnabled(c.enabled);
        EXPECT_EQ(bar.toolTip(), c.explained ? own + u'\n' + Str("X.BarBandHint") : own);
        // Back to the beginner's bar: the explanation goes.
        bar.SetUserMode(0);
        EXPECT_EQ(bar.toolTip(), own);
    }
}

TEST_F(ValueBarTest, BarWithoutRangeOrRoomReadsItsMinimum) {
    bar.SetRange(30, 30);
    Press(Qt::LeftButton, 80);
    EXPECT_EQ(bar.Value(), 30);
    bar.SetRange(0, 100);
    bar.resize(8, ValueBar::kHeight);
    Press(Qt::LeftButton, 4);
    EXPECT_EQ(bar.Value(), 0);
}

} // namespace
} // namespace brixo

// Tests of the skinned controls as they appear on screen: the button's picture, edge, embossed
// caption, pressed and disabled looks and focus rectangle; the tab headers' pictures and
// captions; labels and windows over the background picture; the click hook.
#include "Dib.h"
#include "SkinnedButton.h"
#include "SkinnedTab.h"
#include "TransparentStatic.h"
#include "UiTestSupport.h"
#include "WindowBackground.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

const QRgb kBack = qRgb(40, 60, 160);
const QRgb kRed = qRgb(220, 30, 30);
const QRgb kGreen = qRgb(30, 200, 60);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(0x88, 0x88, 0x88);

// Text pixels of one exact colour, so that caption and shadow can be told apart.
QFont CrispFont() {
    QFont font;
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class SkinnedControlsTest : public testing::Test {
protected:
    void SetUp() override {
        // Plain: one pixel of kBack. Quarters: red at the top-left, green elsewhere. Stripes:
        // red left half, green right half. Rows are padded to 4 bytes.
        ASSERT_TRUE(plain_.Wrap8Bit(plainPixels_, 1, 1, {kBack}));
        ASSERT_TRUE(quarters_.Wrap8Bit(quarterPixels_, 2, 2, {kRed, kGreen}));
        ASSERT_TRUE(stripes_.Wrap8Bit(stripePixels_, 2, 1, {kRed, kGreen}));
    }

    std::vector<uint8_t> plainPixels_ = {0, 0, 0, 0};
    std::vector<uint8_t> quarterPixels_ = {0, 1, 0, 0, 1, 1, 0, 0};
    std::vector<uint8_t> stripePixels_ = {0, 1, 0, 0};
    Dib plain_, quarters_, stripes_;
};

TEST_F(SkinnedControlsTest, PressedButtonIsSunkenAndMovesItsCaptionOnePixelFurther) {
    SkinnedButton button(u"Weiter"_s, &plain_);
    button.setFont(CrispFont());
    button.resize(120, 40);
    const QRect inner = button.rect().adjusted(4, 4, -4, -4);

    const QImage up = Grab(button);
    const QRect text = test::BoundingBox(up, inner, test::Is(kBlack));
    const QRect shadow = test::BoundingBox(up, inner, test::Is(kWhite));
    ASSERT_FALSE(text.isNull());
    EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(1, 1));
    EXPECT_NEAR(text.center().x(), button.rect().center().x(), 2);
    EXPECT_NEAR(text.center().y(), button.rect().center().y(), 2);
    EXPECT_EQ(up.pixel(2, 2), kBack); // the picture inside the edge
    EXPECT_EQ(up.pixel(0, 0), button.palette().light().color().rgb());

    button.setDown(true);
    const QImage down = Grab(button);
    EXPECT_EQ(test::BoundingBox(down, inner, test::Is(kBlack)), text.translated(1, 1));
    EXPECT_EQ(test::BoundingBox(down, inner, test::Is(kWhite)).bottomRight(),
              text.bottomRight() + QPoint(2, 2));
    EXPECT_EQ(down.pixel(0, 0), button.palette().shadow().color().rgb());
}

TEST_F(SkinnedControlsTest, FocusRectangleOnlyOnAFocusedEnabledButton) {
    QWidget window;
    window.resize(200, 60);
    auto* button = new SkinnedButton(u"Weiter"_s, &plain_, &window);
    auto* other = new SkinnedButton(u"Zurück"_s, &plain_, &window);
    button->setFont(CrispFont());
    button->setGeometry(10, 10, 120, 40);
    other->setGeometry(140, 10, 50, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Dots along the top of the focus rectangle, 3 pixels inside the edge.
    const QRect focusTop(3, 3, 114, 1);
    const auto dots = [&] {
        const QImage image = Grab(*button);
        int count = 0;
        for (int x = focusTop.left(); x <= focusTop.right(); ++x)
            count += image.pixel(x, focusTop.top()) == kBlack ? 1 : 0;
        return count;
    };

    other->setFocus();
    EXPECT_EQ(dots(), 0);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_GE(dots(), focusTop.width() / 2 - 1);

    const QRect inner = button->rect().adjusted(4, 4, -4, -4);
    const QRect enabledText = test::BoundingBox(Grab(*button), inner, test::Is(kBlack));
    button->setEnabled(false);
    EXPECT_EQ(dots(), 0);
    const QImage disabled = Grab(*button);
    EXPECT_TRUE(test::BoundingBox(disabled, inner, test::Is(kBlack)).isNull());
    const QRect grey = test::BoundingBox(disabled, inner, test::Is(kGrey));
    EXPECT_EQ(grey, enabledText);
    EXPECT_EQ(test::BoundingBox(disabled, inner, test::Is(kWhite)).bottomRight(),
              grey.bottomRight() + QPoint(1, 1));
}

TEST_F(SkinnedControlsTest, TabsPaintTheirPictureUnscaledAndEmbossedCaptions) {
    SkinnedTab tabs(&quarters_);
    tabs.setFont(CrispFont());
    tabs.addTab(u"Spieler"_s);
    tabs.addTab(u"Runde"_s);
    tabs.setTabEnabled(1, false);
    tabs.resize(tabs.sizeHint());
    ASSERT_EQ(tabs.currentIndex(), 0);

    const QImage image = Grab(tabs);
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const QRect item = tabs.ItemRect(index);
        EXPECT_EQ(image.pixel(item.topLeft()), kRed);
        EXPECT_EQ(image.pixel(item.topLeft() + QPoint(1, 0)), kGreen);
        EXPECT_EQ(image.pixel(item.topLeft() + QPoint(1, 1)), kGreen);
        const QRgb beyond = image.pixel(item.topLeft() + QPoint(2, 0));
        EXPECT_TRUE(beyond != kRed && beyond != kGreen);

        const QRect text = test::BoundingBox(image, item, test::Is(index == 0 ? kBlack : kGrey));
        ASSERT_FALSE(text.isNull());
        EXPECT_EQ(test::BoundingBox(image, item, test::Is(kWhite)).bottomRight(),
                  text.bottomRight() + QPoint(1, 1));
        EXPECT_NEAR(text.center().x(), item.center().x(), 2);
    }
    EXPECT_TRUE(test::BoundingBox(image, tabs.ItemRect(1), test::Is(kBlack)).isNull());
}

// While the tab bar has the focus, the arrow keys choose among its tabs: the current tab shows a
// focus frame, the other tabs do not, and without the focus no tab does.
TEST_F(SkinnedControlsTest, FocusedTabBarFramesItsCurrentTab) {
    QWidget window;
    auto* tabs = new SkinnedTab(&plain_, &window);
    auto* other = new SkinnedButton(u"Weiter"_s, &plain_, &window);
    tabs->setFont(CrispFont());
    for (const QString& title : {u"Spiel"_s, u"Landschaft"_s, u"Wetter"_s})
        tabs->addTab(title);
    tabs->setCurrentIndex(1);
    tabs->setGeometry(QRect(QPoint(0, 0), tabs->sizeHint()));
    other->setGeometry(0, tabs->height() + 10, 80, 30);
    window.resize(tabs->width(), tabs->height() + 50);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Dark pixels along the top of a tab's picture, where the caption never reaches.
    const auto dotsOnTop = [tabs](const QImage& image, int index) {
        const QRect item = tabs->ItemRect(index);
        int dots = 0;
        for (int x = item.left(); x <= item.right(); ++x)
            dots += image.pixel(x, item.top() + 1) == kBlack ? 1 : 0;
        return dots;
    };

    other->setFocus();
    const QImage unfocused = Grab(*tabs);
    tabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(tabs->hasFocus());
    const QImage focused = Grab(*tabs);
    for (int index = 0; index < tabs->count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(dotsOnTop(unfocused, index), 0);
        if (index == tabs->currentIndex())
            EXPECT_GE(dotsOnTop(focused, index), tabs->ItemRect(index).width() / 2 - 2);
        else
            EXPECT_EQ(focused.copy(tabs->ItemRect(index)), unfocused.copy(tabs->ItemRect(index)));
    }
    // The frame goes with the current tab.
    QTest::keyClick(tabs, Qt::Key_Right);
    ASSERT_EQ(tabs->currentIndex(), 2);
    const QImage moved = Grab(*tabs);
    EXPECT_EQ(dotsOnTop(moved, 1), 0);
    EXPECT_GE(dotsOnTop(moved, 2), tabs->ItemRect(2).width() / 2 - 2);
}

TEST_F(SkinnedControlsTest, TabWidgetShowsSkinnedTabs) {
    SkinnedTabWidget widget(&quarters_);
    widget.Tabs()->setFont(CrispFont());
    widget.addTab(new QWidget, u"Spieler"_s);
    widget.addTab(new QWidget, u"Runde"_s);
    widget.resize(300, 200);
    widget.show(); // a tab widget lays out its tabs when shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QImage image = Grab(widget);
    const QRect item = widget.Tabs()->ItemRect(1).translated(widget.Tabs()->pos());
    EXPECT_EQ(image.pixel(item.topLeft()), kRed);
    EXPECT_FALSE(test::BoundingBox(image, item, test::Is(kBlack)).isNull());
}

TEST_F(SkinnedControlsTest, WindowPictureShowsThroughTransparentLabels) {
    QWidget window;
    window.resize(100, 40);
    auto* background = new WindowBackground(&window, &stripes_);
    auto* label = new TransparentStatic(u"x"_s, &window);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(window.rect());

    const QImage image = Grab(window);
    EXPECT_EQ(image.pixel(25, 30), kRed);
    EXPECT_EQ(image.pixel(75, 30), kGreen);

    background->SetPicture(nullptr);
    EXPECT_EQ(Grab(window).pixel(75, 30), window.palette().window().color().rgb());
}

// The hook runs on every click, by mouse or by keyboard, before the button's own work; without a
// hook the button works all the same.
TEST_F(SkinnedControlsTest, ClickRunsTheHookBeforeTheButtonsWork) {
    using Click = std::function<void(SkinnedButton&)>;
    const std::vector<std::pair<const char*, Click>> clicks{
        {"mouse", [](SkinnedButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
        {"keyboard", [](SkinnedButton& button) {
             button.show();
             button.setFocus();
             QTest::keyClick(&button, Qt::Key_Space);
         }}};
    for (const auto& [how, click] : clicks) {
        int hookRuns = 0;
        SkinnedButton::SetClickHook([&hookRuns] { ++hookRuns; });
        SkinnedButton button(u"Weiter"_s);
        int runsBeforeWork = -1;
        QObject::connect(&button, &QPushButton::clicked, [&] { runsBeforeWork = hookRuns; });
        click(button);
        EXPECT_EQ(runsBeforeWork, 1) << how;
        EXPECT_EQ(hookRuns, 1) << how;

        SkinnedButton::SetClickHook({});
        QSignalSpy clicked(&button, &QPushButton::clicked);
        click(button);
        EXPECT_EQ(clicked.count(), 1) << how << " without a hook";
        EXPECT_EQ(hookRuns, 1) << how << " without a hook";
    }
}

} // namespace
} // namespace brixo

// The landscape page: its bars write the round's record at once and show their numbers, the
// preview follows with its size in words and keeps its random draw until a new one is asked for,
// the width grows with the players, the two-tone screen frame, a map too large to preview, the
// static map on a real working copy (taken over, deleted, refused), the controls of each user
// mode and why disabled ones are off.
#include "LandscapePage.h"

#include "ConfigKeys.h"
#include "GroupBytes.h"
#include "GuiTesting.h"
#include "IndexedBitmap.h"
#include "MapPreview.h"
#include "Material.h"
#include "OptionTesting.h"
#include "PaintCounter.h"
#include "Q7Group.h"
#include "RoundFixtures.h"
#include "StaticMap.h"
#include "StringTable.h"
#include "UiTestSupport.h"
#include "ValueBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace brixo {
namespace {

using namespace Qt::StringLiterals;

class LandscapePageTest : public testing::Test {
protected:
    // The page loaded in `userMode` and shown at a page's size.
    std::unique_ptr<LandscapePage> MakePage(int userMode = 2) {
        OptionServices& services = world.KeptServices();
        services.gamePath = gamePath;
        services.workingCopy = QString::fromStdString(workingCopy);
        auto page = std::make_unique<LandscapePage>(services);
        page->resize(720, 440);
        page->Load(userMode);
        page->show();
        QApplication::processEvents();
        return page;
    }
    template <typename T = QWidget> T* Control(LandscapePage& page, int id) {
        return page.findChild<T*>(QString::number(id));
    }
    ValueBar* Bar(LandscapePage& page, int id) { return Control<ValueBar>(page, id); }
    // A left click on `bar` at `fraction` of its track.
    void ClickTrack(ValueBar* bar, double fraction) {
        const QRect track = bar->TrackRect();
        QTest::mouseClick(
            bar, Qt::LeftButton, {},
            QPoint(track.left() + static_cast<int>(track.width() * fraction), track.center().y()));
        QApplication::processEvents();
    }
    QString MapSizeText(LandscapePage& page) {
        return page.findChild<QLabel*>(u"MapSize"_s)->text();
    }
    QAbstractButton* NewDraw(LandscapePage& page) {
        return page.findChild<QAbstractButton*>(u"NewDraw"_s);
    }
    // A click near the left end, where check boxes and radio buttons have their mark.
    void Click(LandscapePage& page, int id) {
        QWidget* control = Control(page, id);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
        QApplication::processEvents();
    }
    bool HasStaticMap() {
        Q7Group group;
        return group.Open(workingCopy) && group.FindEntry("Landscape.bmp") != nullptr;
    }

    test::OptionWorld world;
    Q7Scenario& scenario = world.scenario;
    ScriptedUserQuestions& questions = world.questions;
    MemoryConfigStore& config = world.config;
    const test::TempDir& dir = world.dir;
    std::string workingCopy = world.WorkingCopy().toStdString();
    // No material group there: the preview is grey.
    QString gamePath = world.GamePath();
};

TEST_F(LandscapePageTest, MovingTheWidthBarWritesTheRecordAndRedrawsThePreview) {
    auto page = MakePage();
    MapPreview* preview = page->Preview();
    EXPECT_EQ(preview->MapSize(), QSize(100, 50));
    EXPECT_EQ(MapSizeText(*page), u"100 x 50 Pixel"_s);
    test::PaintCounter counter(preview);

    ValueBar* width = Bar(*page, 1192);
    ClickTrack(width, 0.75);
    EXPECT_GT(scenario.MapWidth.Std, 100);
    EXPECT_EQ(scenario.MapWidth.Std, width->Value());
    EXPECT_EQ(preview->MapSize(), QSize(scenario.MapWidth.Std, 50));
    EXPECT_EQ(MapSizeText(*page), u"%1 x 50 Pixel"_s.arg(scenario.MapWidth.Std));
    EXPECT_EQ(width->Number()->text(), QString::number(scenario.MapWidth.Std));
    EXPECT_GT(counter.paints, 0);

    // The keyboard moves it by one, and assistive technology hears what the preview now shows.
    const int before = scenario.MapWidth.Std;
    QTest::keyClick(width, Qt::Key_Left);
    EXPECT_EQ(scenario.MapWidth.Std, before - 1);
    EXPECT_EQ(width->Number()->text(), QString::number(before - 1));
    EXPECT_EQ(MapSizeText(*page), u"%1 x 50 Pixel"_s.arg(before - 1));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), u"Vorschau"_s);
    const QString shows = u"Dynamische Karte, %1 x 50"_s.arg(scenario.MapWidth.Std);
    EXPECT_EQ(picture->text(QAccessible::Description), shows);
    // The tooltip says it too, after a help text that another part gives the preview.
    EXPECT_EQ(preview->toolTip(), shows);
    preview->setToolTip(u"Vorschau: Die Landschaft."_s);
    QTest::keyClick(width, Qt::Key_Right);
    EXPECT_EQ(preview->toolTip(),
              u"Vorschau: Die Landschaft.\nDynamische Karte, %1 x 50"_s.arg(before));
    EXPECT_EQ(picture->text(QAccessible::Description), preview->toolTip());
}

// Every bar of the page shows its number beside its track, with the spread from user mode 1 on
// where the field has one.
TEST_F(LandscapePageTest, EveryBarShowsItsNumber) {
    scenario.Amplitude = {37, 13, 0, 100};
    for (int userMode : {0, 1}) {
        SCOPED_TRACE(userMode);
        auto page = MakePage(userMode);
        for (ValueBar* bar : page->findChildren<ValueBar*>()) {
            SCOPED_TRACE(bar->objectName().toStdString());
            ASSERT_NE(bar->Number(), nullptr);
            EXPECT_EQ(bar->Number()->text(), bar->AccessibleValueText());
            if (bar->isVisible())
                EXPECT_LT(bar->TrackRect().right(), bar->Number()->geometry().left());
        }
        EXPECT_EQ(Bar(*page, 1164)->Number()->text(), userMode == 0 ? u"37"_s : u"37 \u00b1 13"_s);
        EXPECT_EQ(Bar(*page, 1192)->Number()->text(), u"100"_s);
    }
}

TEST_F(LandscapePageTest, WidthGrowsWithThePreviewPlayersUpToTheMaximum) {
    struct Case {
        int width;
        int expected;
    };
    for (const Case& c : {Case{70, 210}, Case{100, 250}}) {
        SCOPED_TRACE(c.width);
        scenario.MapWidth.Std = c.width;
        scenario.MapPlayerExtend = 1;
        auto page = MakePage();
        Click(*page, 1181);
        EXPECT_EQ(page->Preview()->Players(), 3);
        EXPECT_EQ(page->Preview()->MapSize().width(), c.expected);

        // Switched off: the player choice is greyed and the preview assumes one player.
        Click(*page, 1178);
        EXPECT_EQ(scenario.MapPlayerExtend, 0);
        for (int id : {1179, 1180, 1181, 1182})
            EXPECT_FALSE(Control(*page, id)->isEnabled()) << id;
        EXPECT_EQ(page->Preview()->MapSize().width(), c.width);
    }
}

// Values with random spreads, drawn for the preview.
void SpreadEverything(Q7Scenario& scenario) {
    scenario.MapWidth = {150, 80, 64, 250};
    scenario.MapHeight = {80, 30, 40, 250};
    scenario.MapZoom = {8, 4, 5, 15};
    scenario.Amplitude = {50, 40, 0, 100};
    scenario.Phase = {50, 50, 0, 100};
    scenario.Period = {20, 15, 0, 100};
    scenario.Random = {50, 50, 0, 100};
    scenario.LiquidLevel = {40, 20, 0, 100};
}

// The preview keeps its draw of the random spreads: the same values give the same picture,
// showing the page again too; "Neu würfeln" makes a new draw.
TEST_F(LandscapePageTest, ThePreviewKeepsItsDrawUntilANewOneIsAsked) {
    SpreadEverything(scenario);
    auto page = MakePage();
    MapPreview* preview = page->Preview();
    const QImage shown = preview->grab().toImage();
    const QSize size = preview->MapSize();
    const int zoom = preview->Zoom();
    for (int i = 0; i < 3; ++i) {
        page->hide();
        page->show();
        preview->Refresh();
        EXPECT_EQ(preview->MapSize(), size);
        EXPECT_EQ(preview->Zoom(), zoom);
        EXPECT_EQ(preview->grab().toImage(), shown);
    }

    QAbstractButton* newDraw = NewDraw(*page);
    ASSERT_NE(newDraw, nullptr);
    EXPECT_EQ(newDraw->text(), u"Neu &würfeln"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(newDraw)->text(QAccessible::Name),
              u"Neu würfeln"_s);
    QList<int> widths{size.width()};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(newDraw, Qt::LeftButton);
        widths.append(preview->MapSize().width());
        EXPECT_EQ(MapSizeText(*page), preview->SizeText());
    }
    for (int width : widths)
        EXPECT_TRUE(width >= 70 && width <= 230) << width;
    std::sort(widths.begin(), widths.end());
    EXPECT_NE(widths.front(), widths.back());
    // A new draw is no edit of the round.
    Q7Scenario loaded;
    loaded.Default();
    SpreadEverything(loaded);
    EXPECT_EQ(std::memcmp(&loaded, &scenario, sizeof scenario), 0);
}

// Moving "Wasserstand" changes the water and nothing else: size, zoom and frame stay, and every
// pixel that changed is sky in one of the two pictures.
TEST_F(LandscapePageTest, AMovedWaterLevelChangesOnlyTheWater) {
    SpreadEverything(scenario);
    auto page = MakePage();
    MapPreview* preview = page->Preview();
    const QImage before = preview->grab().toImage();
    const QSize size = preview->MapSize();
    const QSize frame = preview->FrameSize();
    const int zoom = preview->Zoom();
    ASSERT_FALSE(frame.isEmpty());

    ValueBar* liquid = Bar(*page, 1190);
    ClickTrack(liquid, 0.9);
    EXPECT_EQ(scenario.LiquidLevel.Rnd, 0);
    EXPECT_EQ(preview->MapSize(), size);
    EXPECT_EQ(preview->Zoom(), zoom);
    EXPECT_EQ(preview->FrameSize(), frame);
    const QImage after = preview->grab().toImage();
    const QRgb sky = preview->Colours()[0] & RGB_MASK;
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb old = before.pixel(x, y) & RGB_MASK, now = after.pixel(x, y) & RGB_MASK;
            if (old == now)
                continue;
            ++changed;
            ASSERT_TRUE(old == sky || now == sky) << x << ", " << y;
        }
    }
    EXPECT_GT(changed, 0);
}

TEST_F(LandscapePageTest, LoadChecksThePlayersTakingPart) {
    world.participants = 3;
    scenario.MapPlayerExtend = 1;
    auto page = MakePage();
    EXPECT_TRUE(Control<QAbstractButton>(*page, 1181)->isChecked());
    EXPECT_TRUE(Control(*page, 1181)->isEnabled());
    EXPECT_EQ(page->Preview()->MapSize().width(), 250);
}

TEST_F(LandscapePageTest, ScreenFrameFollowsTheResolution) {
    scenario.MapWidth = {640, 0, 64, 1000};
    scenario.MapHeight = {480, 0, 40, 1000};
    scenario.MapZoom = {1, 0, 1, 15};
    struct Case {
        int resolution;
        int numerator; // of the drawn size
        int denominator;
    };
    for (const Case& c : {Case{0, 1, 2}, Case{1, 1, 1}, Case{3, 1, 1}}) {
        SCOPED_TRACE(c.resolution);
        config::Write(config, config::graphics::kResolution, c.resolution);
        auto page = MakePage();
        MapPreview* preview = page->Preview();
        const QSize drawn = preview->DrawnSize();
        ASSERT_FALSE(drawn.isEmpty());
        const QSize frame = preview->FrameSize();
        EXPECT_EQ(frame.width(), drawn.width() * c.numerator / c.denominator);
        // The hatched outline ends at the frame's right edge.
        const QImage shown = preview->grab().toImage();
        const QRect black = test::BoundingBox(shown, shown.rect(), test::Is(qRgb(0, 0, 0)));
        EXPECT_EQ(black.right(), frame.width() - 1);
        EXPECT_EQ(black.left(), 0);
    }
    // Without "Bildschirmgröße" there is no frame.
    auto page = MakePage();
    Click(*page, 1188);
    EXPECT_TRUE(page->Preview()->FrameSize().isEmpty());
}

// The frame is drawn in black and white dashes, so that it shows on a black map too; beside the
// map the page's background shows, not a white strip.
TEST_F(LandscapePageTest, ScreenFrameShowsOnADarkMapAndThePageShowsBesideTheMap) {
    scenario.MapZoom = {1, 0, 1, 15};
    config::Write(config, config::graphics::kResolution, 0);
    const std::vector<uint8_t> black(static_cast<size_t>(600 * 200), 0);
    test::writeGroupFile(workingCopy, test::GroupBytes{}
                                          .add("Scenario.txt", "[Head]\r\n")
                                          .add("Landscape.bmp", EncodeBmp(600, 200, black, {})));
    auto page = MakePage();
    MapPreview* preview = page->Preview();
    ASSERT_TRUE(preview->IsStatic());
    const QSize drawn = preview->DrawnSize();
    const QSize frame = preview->FrameSize();
    ASSERT_FALSE(frame.isEmpty());
    ASSERT_LT(frame.width(), drawn.width());
    const QImage shown = preview->grab().toImage();
    const QRect inside(1, 1, frame.width() - 2, frame.height() - 2);
    for (const QRect& edge : {QRect(0, 0, frame.width(), 1), QRect(0, 0, 1, frame.height()),
                              QRect(frame.width() - 1, 0, 1, frame.height())}) {
        EXPECT_FALSE(test::BoundingBox(shown, edge, test::Is(qRgb(255, 255, 255))).isNull());
        EXPECT_FALSE(test::BoundingBox(shown, edge, test::Is(qRgb(0, 0, 0))).isNull());
    }
    EXPECT_TRUE(test::BoundingBox(shown, inside, test::Is(qRgb(255, 255, 255))).isNull());

    // Below the wide map the preview shows what the page shows around it.
    const QImage onPage = page->grab().toImage();
    const QPoint belowMap =
        preview->mapTo(page.get(), QPoint(drawn.width() / 2, drawn.height() + 8));
    ASSERT_LT(drawn.height() + 8, preview->height() - 1);
    EXPECT_EQ(onPage.pixel(belowMap) & RGB_MASK,
              page->palette().color(QPalette::Window).rgb() & RGB_MASK);
}

// A map wider than the preview's buffer is not shown: the preview says why, in its area and to
// assistive technology, and its size is still told below it.
TEST_F(LandscapePageTest, MapTooLargeToPreviewSaysSo) {
    scenario.MapWidth = {5000, 0, 64, 6000};
    auto page = MakePage();
    MapPreview* preview = page->Preview();
    const QString problem = FormatText(Str("X.MapTooLarge"), {u"5000 x 50"_s, u"4096"_s});
    EXPECT_EQ(preview->Problem(), problem);
    EXPECT_FALSE(preview->IsStatic());
    EXPECT_EQ(MapSizeText(*page), u"5000 x 50 Pixel"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(preview)->text(QAccessible::Description),
              u"Dynamische Karte: "_s + problem);
    const QImage shown = preview->grab().toImage();
    const QRect text =
        test::BoundingBox(shown, shown.rect().adjusted(2, 2, -2, -2),
                          test::Is(preview->palette().color(QPalette::WindowText).rgb()));
    ASSERT_FALSE(text.isNull());
    const QRect middle(shown.width() / 4, shown.height() / 4, shown.width() / 2,
                       shown.height() / 2);
    EXPECT_TRUE(middle.contains(text.center()));

    // A width that fits shows the map again.
    ClickTrack(Bar(*page, 1192), 0.0);
    EXPECT_TRUE(preview->Problem().isEmpty());
    EXPECT_EQ(preview->MapSize(), QSize(64, 50));
}

// Mouse, keyboard and assistive technology take the same path: the page follows the state of its
// radio buttons and check boxes, not their clicks.
TEST_F(LandscapePageTest, ThePreviewFollowsItsControlsHoweverTheyChange) {
    scenario.MapPlayerExtend = 1;
    auto page = MakePage();
    MapPreview* preview = page->Preview();
    auto* three = Control<QAbstractButton>(*page, 1181);
    three->setChecked(true); // as assistive technology checks it
    EXPECT_EQ(preview->Players(), 3);
    EXPECT_EQ(preview->MapSize().width(), 250);
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    three->setFocus();
    QTest::keyClick(three, Qt::Key_Up); // the arrow keys move the check
    EXPECT_EQ(preview->Players(), 2);
    EXPECT_TRUE(Control<QAbstractButton>(*page, 1180)->isChecked());

    auto* frame = Control<QAbstractButton>(*page, 1188);
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_Space);
    EXPECT_FALSE(preview->ShowsFrame());
    EXPECT_TRUE(preview->FrameSize().isEmpty());
    Control<QAbstractButton>(*page, 1187)->setChecked(true);
    EXPECT_TRUE(preview->ShowsOres());
    frame->setChecked(true);
    EXPECT_TRUE(preview->ShowsFrame());
}

// A disabled control says why in its tooltip, and says nothing of it once it is enabled again.
TEST_F(LandscapePageTest, DisabledControlsSayWhy) {
    const QString staticMap = Str("X.OffOnlyDynamicMap");
    const QString playerWidth = Str("X.OffOnlyPlayerWidth");
    const QList<int> generator{1192, 1169, 1164, 1176, 1174, 1185, 1190, 1178, 1187};
    const auto saysWhy = [](const QWidget* control, const QString& reason) {
        return control->toolTip().contains(reason);
    };
    auto page = MakePage();
    for (int id : {1179, 1180, 1181, 1182}) {
        EXPECT_FALSE(Control(*page, id)->isEnabled()) << id;
        EXPECT_TRUE(saysWhy(Control(*page, id), playerWidth)) << id;
    }
    Click(*page, 1178);
    for (int id : {1179, 1180, 1181, 1182}) {
        EXPECT_TRUE(Control(*page, id)->isEnabled()) << id;
        EXPECT_FALSE(saysWhy(Control(*page, id), playerWidth)) << id;
    }
    for (int id : generator)
        EXPECT_FALSE(saysWhy(Control(*page, id), staticMap)) << id;

    const std::string file = dir.path("Insel.bmp");
    test::writeFile(file, test::TitlePictureBytes(40, 30));
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    questions.Queue(QString::fromStdString(file));
    Click(*page, 1171);
    ASSERT_TRUE(page->Preview()->IsStatic());
    for (int id : generator)
        EXPECT_TRUE(saysWhy(Control(*page, id), staticMap)) << id;
    EXPECT_TRUE(saysWhy(NewDraw(*page), staticMap));
    EXPECT_FALSE(NewDraw(*page)->isEnabled());
    // The zoom bar stays enabled and has nothing to explain.
    EXPECT_FALSE(saysWhy(Control(*page, 1194), staticMap));
    // The caption of a disabled bar says it too.
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == Bar(*page, 1192))
            EXPECT_TRUE(saysWhy(label, staticMap));

    questions.Queue(ConfirmationReply{Answer::Ok, false});
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Click(*page, 1168);
    for (int id : generator)
        EXPECT_FALSE(saysWhy(Control(*page, id), staticMap)) << id;
    EXPECT_TRUE(NewDraw(*page)->isEnabled());
}

TEST_F(LandscapePageTest, StaticMapIsTakenIntoTheWorkingCopyAndDeletedAgain) {
    const std::string file = dir.path("Insel.bmp");
    test::writeFile(file, test::TitlePictureBytes(40, 30));
    auto page = MakePage();
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    questions.Queue(QString::fromStdString(file));
    Click(*page, 1171);

    EXPECT_TRUE(HasStaticMap());
    EXPECT_EQ(Control<QLabel>(*page, 1167)->text(), u"Statische Karte:"_s);
    EXPECT_TRUE(page->Preview()->IsStatic());
    EXPECT_EQ(page->Preview()->MapSize(), QSize(40, 30));
    EXPECT_EQ(page->Preview()->Description(), u"Statische Karte, 40 x 30"_s);
    for (int id : {1192, 1169, 1164, 1176, 1174, 1185, 1190, 1178, 1187})
        EXPECT_FALSE(Control(*page, id)->isEnabled()) << id;
    for (int id : {1194, 1173, 1172, 1168, 1188})
        EXPECT_TRUE(Control(*page, id)->isEnabled()) << id;

    // A page loaded anew finds the static map in the round.
    auto again = MakePage();
    EXPECT_TRUE(again->Preview()->IsStatic());
    again.reset();

    questions.Queue(ConfirmationReply{Answer::Ok, false});
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Click(*page, 1168);
    EXPECT_FALSE(HasStaticMap());
    EXPECT_EQ(Control<QLabel>(*page, 1167)->text(), u"Dynamische Karte:"_s);
    EXPECT_FALSE(page->Preview()->IsStatic());
    for (int id : {1192, 1169, 1164, 1176, 1174, 1185, 1190, 1178, 1187})
        EXPECT_TRUE(Control(*page, id)->isEnabled()) << id;
    EXPECT_FALSE(Control(*page, 1168)->isEnabled());
    QStringList confirmations;
    for (const auto& asked : questions.AskedQuestions())
        if (asked.kind == u"confirmation"_s)
            confirmations.append(asked.text);
    EXPECT_EQ(confirmations, (QStringList{u"57420"_s, u"57405"_s, u"57437"_s}));
}

TEST_F(LandscapePageTest, CancelledDeleteKeepsTheStaticMap) {
    test::writeGroupFile(workingCopy, test::GroupBytes{}
                                          .add("Scenario.txt", "[Head]\r\n")
                                          .add("Landscape.bmp", test::TitlePictureBytes(20, 10)));
    auto page = MakePage();
    ASSERT_TRUE(page->Preview()->IsStatic());
    questions.Queue(ConfirmationReply{Answer::Cancel, false});
    Click(*page, 1168);
    EXPECT_TRUE(HasStaticMap());
    EXPECT_TRUE(page->Preview()->IsStatic());
}

TEST_F(LandscapePageTest, RefusedMapLeavesTheRoundAsItWas) {
    const test::Bytes wideMap = test::TitlePictureBytes(kMaxStaticMapSide + 1, 1);
    const test::Bytes highMap = test::TitlePictureBytes(1, kMaxStaticMapSide + 1);
    // The same bytes read as a picture of 24 bits per pixel, one pixel wide.
    test::Bytes trueColour = test::TitlePictureBytes(4, 12);
    trueColour[18] = 1;
    trueColour[28] = 24;
    // A bitmap header that announces 5000 x 5000 pixels.
    test::Bytes hugeHeader = test::TitlePictureBytes(4, 4);
    for (size_t field : {size_t{18}, size_t{22}}) {
        hugeHeader[field] = 5000 & 0xFF;
        hugeHeader[field + 1] = 5000 >> 8;
    }
    // Files beyond 64 MB are not read whole (sparse files here, so they cost no disk).
    constexpr uintmax_t kHugeFile = 65 * 1024 * 1024;
    struct Case {
        const char* name;
        test::Bytes content;
        const char* messageKey;
        QStringList sizes;      // the message's arguments after the file
        uintmax_t fileSize = 0; // the file is made this large; 0: as large as the content
    };
    const Case cases[] = {
        {"Notiz.bmp", test::Bytes{'n', 'o', ' ', 'm', 'a', 'p'}, "X.StaticMapNotBitmap", {}},
        {"Breit.bmp", wideMap, "X.StaticMapTooLarge", {u"4097 x 1"_s, u"4096"_s}},
        {"Hoch.bmp", highMap, "X.StaticMapTooLarge", {u"1 x 4097"_s, u"4096"_s}},
        {"Farbig.bmp", trueColour, "X.StaticMapNotBitmap", {}},
        {"Riesig.bmp", hugeHeader, "X.StaticMapTooLarge", {u"5000 x 5000"_s, u"4096"_s}, kHugeFile},
        {"Gepolstert.bmp", test::TitlePictureBytes(4, 4), "X.StaticMapNotBitmap", {}, kHugeFile},
    };
    const test::Bytes before = test::readFile(workingCopy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.path(c.name);
        test::writeFile(file, c.content);
        if (c.fileSize != 0)
            std::filesystem::resize_file(file, c.fileSize);
        auto page = MakePage();
        questions.Queue(ConfirmationReply{Answer::Ok, false});
        questions.Queue(QString::fromStdString(file));
        Click(*page, 1171);
        EXPECT_EQ(test::readFile(workingCopy), before);
        ASSERT_FALSE(questions.AskedQuestions().isEmpty());
        const auto& message = questions.AskedQuestions().back();
        EXPECT_EQ(message.kind, u"message"_s);
        EXPECT_EQ(message.text, FormatText(Str(c.messageKey),
                                           QStringList{QString::fromStdString(file)} + c.sizes));
        EXPECT_FALSE(page->Preview()->IsStatic());
        EXPECT_EQ(Control<QLabel>(*page, 1167)->text(), u"Dynamische Karte:"_s);
    }
}

// Whatever follows a bitmap in its file is no part of the map: only the bitmap's own bytes join
// the round, with a header that gives their length.
TEST_F(LandscapePageTest, JunkAfterTheBitmapIsNotStored) {
    const test::Bytes bitmap = test::TitlePictureBytes(1, 1);
    test::Bytes padded = bitmap;
    padded.resize(bitmap.size() + 600000, 0x5A);
    const std::string file = dir.path("Punkt.bmp");
    test::writeFile(file, padded);
    auto page = MakePage();
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    questions.Queue(QString::fromStdString(file));
    Click(*page, 1171);
    Q7Group group;
    std::vector<uint8_t> stored;
    ASSERT_TRUE(group.Open(workingCopy) && group.LoadEntry("Landscape.bmp", stored));
    ASSERT_EQ(stored.size(), bitmap.size());
    EXPECT_TRUE(std::equal(stored.begin() + 6, stored.end(), bitmap.begin() + 6));
    EXPECT_EQ(stored[2] | stored[3] << 8 | stored[4] << 16 | stored[5] << 24,
              static_cast<int>(bitmap.size()));
    EXPECT_EQ(page->Preview()->MapSize(), QSize(1, 1));
}

// A static map already in the round passes the same check as one loaded from a file. One that
// fails it is not shown: the preview says why, and "Karte löschen" removes it.
TEST_F(LandscapePageTest, RoundMapThatFailsTheCheckSaysWhyAndCanBeDeleted) {
    test::Bytes trueColour = test::TitlePictureBytes(4, 12);
    trueColour[18] = 1;
    trueColour[28] = 24;
    test::Bytes hugeHeader = test::TitlePictureBytes(4, 4);
    for (size_t field : {size_t{18}, size_t{22}}) {
        hugeHeader[field] = 8000 & 0xFF;
        hugeHeader[field + 1] = 8000 >> 8;
    }
    struct Case {
        const char* name;
        test::Bytes content;
        QString problem;
    };
    const Case cases[] = {
        {"24 bits", trueColour, Str("X.RoundMapNotBitmap")},
        {"damaged", test::Bytes{'B', 'M', 1, 2, 3}, Str("X.RoundMapNotBitmap")},
        {"8000 x 8000", hugeHeader,
         FormatText(Str("X.RoundMapTooLarge"), {u"8000 x 8000"_s, u"4096"_s})},
        {"4097 x 1", test::TitlePictureBytes(kMaxStaticMapSide + 1, 1),
         FormatText(Str("X.RoundMapTooLarge"), {u"4097 x 1"_s, u"4096"_s})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeGroupFile(
            workingCopy,
            test::GroupBytes{}.add("Scenario.txt", "[Head]\r\n").add("Landscape.bmp", c.content));
        auto page = MakePage();
        EXPECT_TRUE(page->Preview()->IsStatic());
        EXPECT_EQ(page->Preview()->Problem(), c.problem);
        EXPECT_EQ(page->Preview()->MapSize(), QSize(0, 0));
        EXPECT_EQ(Control<QLabel>(*page, 1167)->text(), u"Statische Karte:"_s);
        ASSERT_TRUE(Control(*page, 1168)->isEnabled());
        questions.Queue(ConfirmationReply{Answer::Ok, false});
        questions.Queue(ConfirmationReply{Answer::Ok, false});
        Click(*page, 1168);
        EXPECT_FALSE(HasStaticMap());
        EXPECT_FALSE(page->Preview()->IsStatic());
        EXPECT_TRUE(page->Preview()->Problem().isEmpty());
    }
}

TEST_F(LandscapePageTest, WorkingCopyThatCannotBeWrittenIsReported) {
    const std::string file = dir.path("Insel.bmp");
    test::writeFile(file, test::TitlePictureBytes(40, 30));
    workingCopy = dir.path("missing/~EditRound.tmp");
    auto page = MakePage();
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    questions.Queue(QString::fromStdString(file));
    Click(*page, 1171);
    ASSERT_FALSE(questions.AskedQuestions().isEmpty());
    const auto& message = questions.AskedQuestions().back();
    EXPECT_EQ(message.kind, u"message"_s);
    EXPECT_TRUE(message.text.contains(u"missing"_s)) << message.text.toStdString();
    EXPECT_FALSE(page->Preview()->IsStatic());
    EXPECT_EQ(Control<QLabel>(*page, 1167)->text(), u"Dynamische Karte:"_s);
}

TEST_F(LandscapePageTest, UserModeDecidesWhichControlsShow) {
    struct Case {
        int userMode;
        bool advanced;
        bool professional;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(c.userMode);
        auto page = MakePage(c.userMode);
        for (int id : {1187, 1179, 1182, 1178, 1194, 1173, 1172})
            EXPECT_EQ(Control(*page, id)->isVisible(), c.advanced) << id;
        for (int id : {1171, 1168})
            EXPECT_EQ(Control(*page, id)->isVisible(), c.professional) << id;
        for (int id : {1192, 1169, 1164, 1176, 1174, 1185, 1190, 1188, 1166})
            EXPECT_TRUE(Control(*page, id)->isVisible()) << id;
    }
}

TEST_F(LandscapePageTest, KeyboardReachesEveryControlInReadingOrder) {
    scenario.MapPlayerExtend = 1;
    auto page = MakePage();
    // The player buttons are one stop, at the checked one (two players take part); the arrow
    // keys move between them. "Karte löschen" is off without a static map.
    EXPECT_EQ(test::TabChain(page.get()),
              (QStringList{u"1192"_s, u"1169"_s, u"1194"_s, u"1164"_s, u"1176"_s, u"1174"_s,
                           u"1185"_s, u"1190"_s, u"1173"_s, u"1172"_s, u"1178"_s, u"1188"_s,
                           u"1187"_s, u"1180"_s, u"1171"_s}));
    // "Neu würfeln" is reached after the record's controls and before the preview options.
    QStringList stops;
    for (QWidget* widget = page->nextInFocusChain(); widget != page.get();
         widget = widget->nextInFocusChain())
        if (widget->isEnabled() && widget->isVisible() && widget->focusPolicy() & Qt::TabFocus)
            stops.append(widget->objectName());
    const auto newDraw = stops.indexOf(u"NewDraw"_s);
    EXPECT_EQ(stops.value(newDraw - 1), u"1178"_s);
    EXPECT_EQ(stops.value(newDraw + 1), u"1188"_s);
    // "Karte laden..." works from the keyboard: the hint, then the file dialog.
    QWidget* load = Control(*page, 1171);
    load->setFocus();
    QTest::keyClick(load, Qt::Key_Space);
    ASSERT_EQ(questions.AskedQuestions().size(), 3); // 57428, 57420 and the file dialog
    EXPECT_EQ(questions.AskedQuestions().back().kind, u"open"_s);
    EXPECT_EQ(questions.AskedQuestions().back().text, Str(57385));
}

TEST_F(LandscapePageTest, UntouchedValuesStayExactWhenAnotherBarMoves) {
    scenario.MapWidth = {97, 3, 64, 250};
    scenario.MapHeight = {61, 0, 40, 250};
    scenario.MapZoom = {7, 0, 5, 15};
    scenario.Amplitude = {37, 13, 0, 100};
    scenario.Phase = {41, 7, 0, 100};
    scenario.Period = {23, 9, 0, 100};
    scenario.Random = {19, 11, 0, 100};
    scenario.TopOpen = 1;
    const Q7Scenario loaded = scenario;
    auto page = MakePage();
    ValueBar* liquid = Bar(*page, 1190);
    QTest::mouseClick(liquid, Qt::LeftButton, {}, QPoint(liquid->width() / 3, 5));
    EXPECT_EQ(scenario.LiquidLevel.Std, liquid->Value());
    EXPECT_EQ(scenario.LiquidLevel.Rnd, 0);
    for (auto field :
         {&Q7Scenario::MapWidth, &Q7Scenario::MapHeight, &Q7Scenario::MapZoom,
          &Q7Scenario::Amplitude, &Q7Scenario::Phase, &Q7Scenario::Period, &Q7Scenario::Random})
        EXPECT_EQ(scenario.*field, loaded.*field);
    EXPECT_EQ(scenario.TopOpen, 1);
    EXPECT_EQ(scenario.BottomOpen, 0);
}

// The texture "Earth-Smooth" of the demo game's materials: its colour index and colour.
struct EarthTexture {
    int index = 0;
    QRgb colour = 0;
};
EarthTexture DemoGameEarth() {
    Q7Group group;
    TextureMap textures;
    MaterialList materials;
    if (group.Open(GAME_DIR "Material.q7g")) {
        textures.Load(group, "TexMap.txt");
        materials.Load(group);
    }
    const int earth = materials.GetIndex("Earth");
    if (earth < 0)
        return {};
    const auto& colour = materials[earth].Color;
    return {textures.GetIndex("Earth-Smooth", false), qRgb(colour[0], colour[1], colour[2])};
}

// Making the page reads no file and asks nothing: the preview is grey until the page is filled,
// which reads the materials (or says that there are none).
TEST_F(LandscapePageTest, TheMaterialsAreReadWhenThePageIsFilledNotWhenItIsMade) {
    const auto [earth, colour] = DemoGameEarth();
    ASSERT_GT(earth, 0);
    for (const QString& game : {QString::fromUtf8(GAME_DIR), gamePath}) {
        SCOPED_TRACE(game.toStdString());
        const qsizetype asked = questions.AskedQuestions().size();
        OptionServices& services = world.KeptServices();
        services.gamePath = game;
        LandscapePage page(services);
        EXPECT_EQ(questions.AskedQuestions().size(), asked);
        EXPECT_EQ(page.Preview()->Colours()[earth], qRgb(earth, earth, earth));
        page.Load(2);
        const bool withMaterials = game == QString::fromUtf8(GAME_DIR);
        EXPECT_EQ(page.Preview()->Colours()[earth] == colour, withMaterials);
        EXPECT_EQ(questions.AskedQuestions().size() - asked, withMaterials ? 0 : 1);
    }
}

TEST_F(LandscapePageTest, MissingMaterialsAreReportedOnceAndLeaveThePreviewGrey) {
    auto page = MakePage();
    EXPECT_EQ(questions.Count(u"message"_s), 1);
    EXPECT_EQ(questions.AskedQuestions().front().text, Str(57428));
    EXPECT_EQ(page->Preview()->Colours()[5], qRgb(5, 5, 5));
    page->Load(2);
    EXPECT_EQ(questions.Count(u"message"_s), 1);
}

TEST_F(LandscapePageTest, TextureColoursComeFromTheGameMaterials) {
    gamePath = QString::fromUtf8(GAME_DIR);
    auto page = MakePage();
    EXPECT_EQ(questions.Count(u"message"_s), 0);
    const auto [earth, expected] = DemoGameEarth();
    ASSERT_GT(earth, 0);
    EXPECT_EQ(page->Preview()->Colours()[earth], expected);
    EXPECT_EQ(page->Preview()->Colours()[128 + earth], expected);
    // The generated earth is drawn in it.
    const QImage shown = page->Preview()->grab().toImage();
    const QSize drawn = page->Preview()->DrawnSize();
    EXPECT_EQ(shown.pixel(drawn.width() / 2, drawn.height() - 1) & RGB_MASK, expected & RGB_MASK);
}

TEST_F(LandscapePageTest, SkyColourComesFromTheRecord) {
    scenario.SkyFade = {0, 0, 0, 10, 20, 30};
    auto page = MakePage();
    EXPECT_EQ(page->Preview()->Colours()[0], qRgb(10, 20, 30));
    scenario.SkyFade = {};
    page->Load(2);
    EXPECT_EQ(page->Preview()->Colours()[0], qRgb(100, 100, 255));
}

} // namespace
} // namespace brixo

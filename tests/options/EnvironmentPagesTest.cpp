// Tests of the weather, disasters and animals pages: what they load from the round and store
// back, what each user mode shows, and the lists that edit the round at once.
#include "AnimalsPage.h"
#include "DisastersPage.h"
#include "IdListBox.h"
#include "OptionTesting.h"
#include "ValueBar.h"
#include "WeatherPage.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::EntriesOf;
using test::IdEntries;
using test::MakeIdList;

using PageMaker = std::function<std::unique_ptr<TabPage>(OptionServices&)>;

// Defers building the page: the returned factory constructs Page from the services that Open
// passes in, so a parameter row can name a page type before any world exists.
template <typename Page> PageMaker Maker() {
    return [](OptionServices& services) { return std::make_unique<Page>(services); };
}

class EnvironmentPagesTest : public testing::Test {
protected:
    // Values that no bar width can hold in its pixels, some outside their range.
    EnvironmentPagesTest() {
        // Each value is {Std, Rnd, Min, Max}, as the checks below read them: rain's 101 and
        // lightning's -5 fall outside 0..100. Only Climate has a range, -20..80, that does not
        // start at zero.
        Q7Scenario& round = world.scenario;
        round.Climate = {37, 13, -20, 80};
        round.StartSeason = {71, 3, 0, 100};
        round.YearSpeed = {9, 0, 0, 30};
        round.Rain = {101, 17, 0, 100};
        round.Lightning = {-5, 1, 0, 100};
        round.Wind = {33, 33, 0, 100};
        round.Earthquake = {7, 2, 0, 100};
        round.Volcano = {59, 41, 0, 100};
        round.Meteorite = {3, 99, 0, 100};
        round.VegetationLevel = {43, 7, 0, 100};
        round.InEarthLevel = {11, 5, 0, 100};
        // Each entry pairs a four-character object id with its count.
        // LoadRemovesObjectsThatAreNotLoaded shows that these ids survive Load.
        round.Animal = MakeIdList({{"WIPF", 3}});
        round.Nest = MakeIdList({{"BEEH", 1}});
        round.Vegetation = MakeIdList({{"BUSH", 4}, {"TREE", 6}});
        round.InEarth = MakeIdList({{"GEMS", 2}});
    }

    // The mode goes into the world before the page is built and is passed again to Load, so both
    // see the same mode. The page is sized and shown before Load, and processEvents then runs the
    // pending layout and paint events before a caller reads visibility, geometry or pixels.
    std::unique_ptr<TabPage> Open(const PageMaker& make, int userMode) {
        world.userMode = userMode;
        std::unique_ptr<TabPage> page = make(world.KeptServices());
        page->resize(640, 420);
        page->show();
        page->Load(userMode);
        QApplication::processEvents();
        return page;
    }
    // A control is found by its object name, which is its decimal id. EXPECT_NE only records a
    // failure that names the id, so a missing control still comes back to the caller as null.
    template <typename Control = QWidget> static Control* Find(TabPage& page, int id) {
        auto* control = page.findChild<Control*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // A new world for every test. It holds the round, the user mode, and the chooser's queued
    // answers and recorded requests.
    test::OptionWorld world;
};

// name becomes the test's suffix. dialogId is what DialogId() of the built page must return: 132,
// 127 or 128.
struct PageCase {
    const char* name;
    PageMaker make;
    int dialogId;
};

class EachPageTest : public EnvironmentPagesTest, public testing::WithParamInterface<PageCase> {};

// Untouched values come back exactly; the two outside their range (rain 101, lightning -5) come
// back clamped into it, as their bars show them.
TEST_P(EachPageTest, StoresUntouchedValuesExactlyInEveryMode) {
    // Starts from the round as loaded. Only the weather page shows rain and lightning, so only
    // there are the two out-of-range values expected back at the range ends, 100 and 0.
    Q7Scenario expected = world.scenario;
    if (GetParam().dialogId == WeatherPage::kDialogId) {
        expected.Rain.Std = 100;
        expected.Lightning.Std = 0;
    }
    // All three modes share one world. Mode 0's Store already writes the clamped values, so modes
    // 1 and 2 load those and must store them back unchanged.
    for (int userMode : {0, 1, 2}) {
        std::unique_ptr<TabPage> page = Open(GetParam().make, userMode);
        EXPECT_EQ(page->DialogId(), GetParam().dialogId);
        page->resize(500, 380); // a new width must not change what it stores either
        QApplication::processEvents();
        page->Store();
        // memcmp compares every byte of the round. Any field a page writes, even one it does not
        // show in this mode, fails here with the mode printed.
        EXPECT_EQ(std::memcmp(&expected, &world.scenario, sizeof(Q7Scenario)), 0) << userMode;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, EachPageTest,
                         testing::Values(PageCase{"Weather", Maker<WeatherPage>(), 132},
                                         PageCase{"Disasters", Maker<DisastersPage>(), 127},
                                         PageCase{"Animals", Maker<AnimalsPage>(), 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnvironmentPagesTest, AMovedBarStoresTheValueOfItsPixel) {
    std::unique_ptr<TabPage> page = Open(Maker<DisastersPage>(), 1);
    // Bar 1056 is the one whose value lands in Volcano, as the checks below show.
    auto* bar = Find<ValueBar>(*page, 1056);
    // The expected value comes from a model at the bar's real width, loaded with the same {59, 41,
    // 0, 100} and stepped once to the right. The test thus follows whatever pixel step one key
    // press makes at that width, not a fixed number.
    ValueBarModel expected;
    expected.SetWidth(bar->width());
    expected.Load(world.scenario.Volcano);
    expected.PressKey(BarKey::Right);

    QTest::keyClick(bar, Qt::Key_Right);
    page->Store();
    EXPECT_EQ(world.scenario.Volcano.Std, expected.Value());
    // Catches a key press that did not move the bar; if it had not moved, the model and the page
    // would both give 59.
    EXPECT_NE(world.scenario.Volcano.Std, 59);
    // The random part, loaded as 41, is stored as 0 once the bar has moved, while the range stays
    // 0..100.
    EXPECT_EQ(world.scenario.Volcano.Rnd, 0);
    EXPECT_EQ(world.scenario.Volcano.Min, 0);
    EXPECT_EQ(world.scenario.Volcano.Max, 100);
    EXPECT_EQ(world.scenario.Earthquake.Std, 7); // the others are untouched
}

// Which numbered controls each user mode shows.
struct VisibilityCase {
    // shown and hidden hold control ids. A control in neither list is not checked.
    const char* name;
    PageMaker make;
    int userMode;
    QList<int> shown;
    QList<int> hidden;
};

class VisibilityTest : public EnvironmentPagesTest,
                       public testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTest, ShowsTheControlsOfTheUserMode) {
    const VisibilityCase& param = GetParam();
    std::unique_ptr<TabPage> page = Open(param.make, param.userMode);
    for (int id : param.shown)
        EXPECT_TRUE(Find(*page, id)->isVisible()) << id;
    for (int id : param.hidden)
        EXPECT_FALSE(Find(*page, id)->isVisible()) << id;
    // Besides visibility, every ValueBar must report the mode itself. A failure is labelled with
    // the bar's object name.
    for (ValueBar* bar : page->findChildren<ValueBar*>())
        EXPECT_EQ(bar->UserMode(), param.userMode) << bar->objectName().toStdString();
}

// Seen in every weather mode. kWind holds the wind bar 1348 and its picture place 1347, which
// appear only from mode 1 on.
const QList<int> kWeatherAlways{1336, 1335, 1345, 1344, 1351, 1350, 1342, 1341, 1339, 1338};
const QList<int> kWind{1348, 1347};
const QList<int> kDisasters{1053, 1052, 1056, 1055, 1050, 1049};
const QList<int> kAnimalsAlways{1059, 1058};
// Shown only from mode 1. Among them are the nest list 1067 and the ValueBar 1071 used below.
const QList<int> kAnimalsAdvanced{1067, 1066, 1070, 1069, 1071, 1062, 1061, 1063};

// Disasters shows the same six controls in beginner and in professional mode, so neither row hides
// anything.
INSTANTIATE_TEST_SUITE_P(
    Modes, VisibilityTest,
    testing::Values(
        VisibilityCase{"WeatherBeginner", Maker<WeatherPage>(), 0, kWeatherAlways, kWind},
        VisibilityCase{"WeatherAdvanced", Maker<WeatherPage>(), 1, kWeatherAlways + kWind, {}},
        VisibilityCase{"DisastersBeginner", Maker<DisastersPage>(), 0, kDisasters, {}},
        VisibilityCase{"DisastersProfessional", Maker<DisastersPage>(), 2, kDisasters, {}},
        VisibilityCase{"AnimalsBeginner", Maker<AnimalsPage>(), 0, kAnimalsAlways,
                       kAnimalsAdvanced},
        VisibilityCase{
            "AnimalsAdvanced", Maker<AnimalsPage>(), 1, kAnimalsAlways + kAnimalsAdvanced, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnvironmentPagesTest, ChangingTheUserModeShowsAndHidesAtOnce) {
    std::unique_ptr<TabPage> page = Open(Maker<AnimalsPage>(), 0);
    // ApplyUserMode alone, without a new Load, must show and hide the controls and hand the mode
    // to the bars.
    page->ApplyUserMode(1);
    EXPECT_TRUE(Find(*page, 1067)->isVisible());
    EXPECT_EQ(Find<ValueBar>(*page, 1071)->UserMode(), 1);
    page->ApplyUserMode(0);
    EXPECT_FALSE(Find(*page, 1067)->isVisible());
}

TEST_F(EnvironmentPagesTest, ANestAddedThroughTheListIsInTheRoundAtOnce) {
    // Cleared so that the only entry afterwards is the one the chooser hands back.
    world.scenario.Nest = {};
    std::unique_ptr<TabPage> page = Open(Maker<AnimalsPage>(), 1);
    // The queued list answers the next choose request. The Insert key on nest list 1067 asks for
    // it, and the entry must be in the round without any call to Store.
    world.chooser.Queue(MakeIdList({{"BEEH", 1}}));
    QTest::keyClick(Find<IdListBox>(*page, 1067), Qt::Key_Insert);

    EXPECT_EQ(EntriesOf(world.scenario.Nest), (IdEntries{{"BEEH", 1}}));
    ASSERT_EQ(world.chooser.Requests().size(), 1);
    // Exactly one request was made, with the nest category as its mask and the list's own title.
    EXPECT_EQ(world.chooser.Requests()[0].categoryMask, uint32_t{test::kNestCategory});
    EXPECT_EQ(world.chooser.Requests()[0].title, u"Nester"_s);
}

TEST_F(EnvironmentPagesTest, ListsAskForTheirCategoriesAndTitles) {
    std::unique_ptr<TabPage> page = Open(Maker<AnimalsPage>(), 2);
    // The animal, vegetation and earth lists, each with the category its request must carry.
    const std::pair<int, int32_t> lists[] = {{1059, test::kAnimalCategory},
                                             {1070, test::kVegetationCategory},
                                             {1062, test::kInEarthCategory}};
    QStringList titles;
    for (const auto& [id, category] : lists) {
        auto* list = Find<IdListBox>(*page, id);
        EXPECT_EQ(list->CategoryMask(), uint32_t(category)) << id;
        EXPECT_EQ(list->MinimumCount(), 1);
        // Add() makes a chooser request directly; the title is read from the last recorded
        // request.
        list->Add();
        titles << world.chooser.Requests().last().title;
    }
    EXPECT_EQ(titles, (QStringList{u"Tiere"_s, u"Vegetation"_s, u"Objekte im Erdreich"_s}));
}

TEST_F(EnvironmentPagesTest, LoadRemovesObjectsThatAreNotLoaded) {
    // XXXX and YYYY are ids the test world does not load. Load drops them from the round and keeps
    // the order and counts of the others.
    world.scenario.Animal = MakeIdList({{"XXXX", 2}, {"WIPF", 1}, {"FISH", 3}});
    world.scenario.InEarth = MakeIdList({{"GEMS", 2}, {"YYYY", 1}});
    // In mode 0 the InEarth list is hidden, yet its round list is still filtered.
    std::unique_ptr<TabPage> page = Open(Maker<AnimalsPage>(), 0); // hidden lists too
    EXPECT_EQ(EntriesOf(world.scenario.Animal), (IdEntries{{"WIPF", 1}, {"FISH", 3}}));
    EXPECT_EQ(EntriesOf(world.scenario.InEarth), (IdEntries{{"GEMS", 2}}));
    // The animals list box shows the two entries that remain.
    EXPECT_EQ(Find<IdListBox>(*page, 1059)->model()->rowCount(), 2);
}

TEST_F(EnvironmentPagesTest, BarsAndListsAreNamedAndReachedInOrder) {
    std::unique_ptr<TabPage> weather = Open(Maker<WeatherPage>(), 1);
    // Mode 1 is opened because the Wind bar 1348 is visible only from that mode.
    const std::pair<int, QString> names[] = {{1336, u"Durchschnittstemperatur"_s},
                                             {1345, u"Start-Jahreszeit"_s},
                                             {1351, u"Geschwindigkeit"_s},
                                             {1348, u"Wind"_s}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(Find(*weather, id)->accessibleName(), name) << id;
    // Tab goes down the weather bars, including 1342 and 1339 between the named ones. The picture
    // places, such as 1335 and 1347, are not in the chain.
    EXPECT_EQ(test::TabChain(weather.get()),
              (QStringList{u"1336"_s, u"1345"_s, u"1351"_s, u"1342"_s, u"1339"_s, u"1348"_s}));

    std::unique_ptr<TabPage> animals = Open(Maker<AnimalsPage>(), 1);
    EXPECT_EQ(Find(*animals, 1059)->accessibleName(), u"Tiere"_s);
    EXPECT_EQ(Find(*animals, 1071)->accessibleName(), u"Vegetation Menge"_s);
    // The lists hidden from beginners, 1067 and 1070, are in this chain because mode 1 shows them.
    EXPECT_EQ(test::TabChain(animals.get()),
              (QStringList{u"1059"_s, u"1067"_s, u"1070"_s, u"1071"_s, u"1062"_s, u"1063"_s}));
}

// The colours inside a control's rectangle on the page's picture.
QSet<QRgb> ColoursIn(const QImage& picture, const QRect& area) {
    // The loops use QRect's inclusive bottom() and right(), so every pixel of the area is read. A
    // set of size 1 means one uniform colour.
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

TEST_F(EnvironmentPagesTest, IllustrationsArePaintedIntoTheirPlaceholders) {
    std::unique_ptr<TabPage> beginner = Open(Maker<WeatherPage>(), 0);
    QImage picture = beginner->grab().toImage();
    // More than one colour in place 1335 means a picture was painted there.
    EXPECT_GT(ColoursIn(picture, Find(*beginner, 1335)->geometry()).size(), 1);
    // The wind picture is left out below user mode 1: its place is plain background.
    EXPECT_EQ(ColoursIn(picture, Find(*beginner, 1347)->geometry()).size(), 1);

    beginner->ApplyUserMode(1);
    // The repaint for the new mode has to run before the next grab; otherwise the old picture
    // would be read.
    QApplication::processEvents();
    picture = beginner->grab().toImage();
    EXPECT_GT(ColoursIn(picture, Find(*beginner, 1347)->geometry()).size(), 1);
}

} // namespace
} // namespace brixo

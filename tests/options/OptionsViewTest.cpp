// Tests of the round options view's table of pages: the tabs of each user mode with the dialog
// numbers they carry, the pages those numbers name and show, and which page can be reset.
#include "OptionsView.h"

#include "OptionTesting.h"
#include "TabPage.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using Tabs = QList<QPair<QString, int>>;

struct TabsCase {
    int userMode;
    Tabs tabs;
};

class OptionsViewTabsTest : public testing::TestWithParam<TabsCase> {};

TEST_P(OptionsViewTabsTest, EachModeHasItsTabsWithTheirPagesDialogNumbers) {
    EXPECT_EQ(OptionsView::Tabs(GetParam().userMode), GetParam().tabs);
}

const Tabs kTabs{{u"Spiel"_s, 130}, {u"Landschaft"_s, 131}, {u"Ausr\u00fcstung"_s, 129},
                 {u"Tiere"_s, 128}, {u"Wetter"_s, 132},     {u"Katastrophen"_s, 127}};
const Tabs kProfessionalTabs{
    {u"Spiel"_s, 130},  {u"Landschaft"_s, 131},   {u"Ausr\u00fcstung"_s, 129}, {u"Umwelt"_s, 128},
    {u"Wetter"_s, 132}, {u"Katastrophen"_s, 127}, {u"Komponenten"_s, 158}};

INSTANTIATE_TEST_SUITE_P(UserModes, OptionsViewTabsTest,
                         testing::Values(TabsCase{0, kTabs}, TabsCase{1, kTabs},
                                         TabsCase{2, kProfessionalTabs}));

class OptionsViewTest : public testing::Test, public test::OptionWorld {
protected:
    OptionsViewTest() {
        skin.LoadArtwork();
        userMode = 2;
        view.resize(760, 520);
        view.show();
        view.LoadPages(userMode);
    }

    QPushButton* ResetButton() const { return view.findChild<QPushButton*>(u"ResetPage"_s); }

    OptionsView view{Services()};
};

// The dialog number that a tab carries names its page: the page has that number, is named after
// it and is the one shown; a number that names no page shows none.
TEST_F(OptionsViewTest, ATabsDialogNumberNamesAndShowsItsPage) {
    for (const auto& [title, dialogId] : OptionsView::Tabs(userMode)) {
        SCOPED_TRACE(title.toStdString());
        TabPage* page = view.Page(dialogId);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->DialogId(), dialogId);
        EXPECT_EQ(page->objectName(), u"dlg%1"_s.arg(dialogId));
        view.ShowPage(dialogId);
        EXPECT_EQ(view.CurrentPage(), page);
        EXPECT_TRUE(page->isVisible());
        // The files page changes the round's files, which "Zurücksetzen" cannot take back.
        EXPECT_EQ(ResetButton()->isEnabled(), dialogId != 158);
    }
    TabPage* shown = view.CurrentPage();
    for (int unknown : {0, 6, 133}) {
        EXPECT_EQ(view.Page(unknown), nullptr) << unknown;
        view.ShowPage(unknown);
        EXPECT_EQ(view.CurrentPage(), nullptr) << unknown;
        EXPECT_FALSE(ResetButton()->isEnabled()) << unknown;
    }
    EXPECT_FALSE(shown->isVisible());
}

} // namespace
} // namespace brixo

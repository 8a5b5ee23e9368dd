// The steps every tab page shares: loading fills the controls without counting as an edit and
// ends by showing the controls of the user mode.
#include "TabPage.h"

#include "QtTestApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// What the page edits.
struct Rules {
    bool weather = false;
    int goal = 0;
    QString title;
};

// A page over `Rules` that counts every change signal of its controls as an edit, as a page
// does that writes each change at once. The check box sits in a group box, as on most pages.
class RulesPage : public TabPage {
public:
    explicit RulesPage(Rules& rules) : rules_(rules) {
        auto* group = new QGroupBox(this);
        weather_ = new QCheckBox(u"Wetter"_s, group);
        (new QVBoxLayout(group))->addWidget(weather_);
        goal_ = new QComboBox(this);
        goal_->addItems({u"Siedeln"_s, u"Goldrausch"_s, u"Duell"_s});
        title_ = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(group);
        layout->addWidget(goal_);
        layout->addWidget(title_);
        connect(weather_, &QCheckBox::toggled, this, [this] { ++edits; });
        connect(goal_, &QComboBox::currentIndexChanged, this, [this] { ++edits; });
        connect(title_, &QLineEdit::textChanged, this, [this] { ++edits; });
    }

    int DialogId() const override { return 130; }
    void ApplyUserMode(int userMode) override {
        weather_->setVisible(userMode >= 1);
        goalWhenModeApplied = goal_->currentIndex();
    }

    QCheckBox* weather_;
    QComboBox* goal_;
    QLineEdit* title_;
    int edits = 0;
    int goalWhenModeApplied = -1;

protected:
    void Fill() override {
        weather_->setChecked(rules_.weather);
        goal_->setCurrentIndex(rules_.goal);
        title_->setText(rules_.title);
    }

private:
    Rules& rules_;
};

TEST(TabPage, LoadFillsTheControlsWithoutCountingAsAnEdit) {
    Rules rules{true, 2, u"Duell im Tal"_s};
    RulesPage page(rules);
    page.Load(2);
    EXPECT_TRUE(page.weather_->isChecked());
    EXPECT_EQ(page.goal_->currentText(), u"Duell"_s);
    EXPECT_EQ(page.title_->text(), u"Duell im Tal"_s);
    EXPECT_EQ(page.edits, 0);

    // A page lives on from one round to the next: loading again shows the new values.
    rules = {false, 1, u"Goldrausch"_s};
    page.Load(2);
    EXPECT_FALSE(page.weather_->isChecked());
    EXPECT_EQ(page.goal_->currentText(), u"Goldrausch"_s);
    EXPECT_EQ(page.edits, 0);

    // After loading, what the user changes counts again.
    page.weather_->click();
    page.goal_->setCurrentIndex(0);
    page.title_->setText(u"Siedlung"_s);
    EXPECT_EQ(page.edits, 3);
}

TEST(TabPage, LoadEndsByShowingTheControlsOfTheUserMode) {
    const struct {
        int userMode;
        bool weatherShown;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userMode);
        Rules rules{true, 1, {}};
        RulesPage page(rules);
        page.show();
        page.Load(c.userMode);
        EXPECT_EQ(page.weather_->isVisible(), c.weatherShown);
        EXPECT_EQ(page.goalWhenModeApplied, 1); // the mode is applied to the filled controls
    }
}

} // namespace
} // namespace brixo::test

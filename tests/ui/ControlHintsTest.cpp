// Tooltip lines of a control: each part of the program sets and clears its own line, and the
// tooltip keeps whatever else it says.
#include "ControlHints.h"

#include "QtTestApplication.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Steps run in order on one button, each starting from the tooltip the step before left. The
// "band" line appears before the "disabledReason" line, although it was set later.
TEST(ControlHintsTest, LinesComeAndGoBesideTheControlsOwnTooltip) {
    QPushButton button;
    struct Step {
        const char* what;
        // A null key makes the step call setToolTip directly, as any other code would, instead of
        // SetHintLine.
        const char* key; // nullptr: the control's own tooltip is set
        QString text;
        QString shown;
    };
    const Step steps[] = {
        {"a reason alone", "disabledReason", u"Nur bei dynamischer Karte."_s,
         u"Nur bei dynamischer Karte."_s},
        {"a second line, by its key", "band", u"Pfeiltasten Auf/Ab."_s,
         u"Pfeiltasten Auf/Ab.\nNur bei dynamischer Karte."_s},
        // Whoever sets the tooltip later, the lines stay after it.
        {"the own tooltip set anew", nullptr, u"Hilfe zur Breite"_s,
         u"Hilfe zur Breite\nPfeiltasten Auf/Ab.\nNur bei dynamischer Karte."_s},
        {"lines follow the own tooltip", "disabledReason", u"Nicht jetzt."_s,
         u"Hilfe zur Breite\nPfeiltasten Auf/Ab.\nNicht jetzt."_s},
        {"a line cleared", "band", {}, u"Hilfe zur Breite\nNicht jetzt."_s},
        {"the last line cleared", "disabledReason", {}, u"Hilfe zur Breite"_s},
        {"the own tooltip removed", nullptr, {}, {}},
        {"lines without an own tooltip", "band", u"Band"_s, u"Band"_s},
        {"an own tooltip again", nullptr, u"Hilfe"_s, u"Hilfe\nBand"_s},
        {"the line gone again", "band", {}, u"Hilfe"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // An empty text clears the line stored under that key.
        if (step.key)
            SetHintLine(&button, step.key, step.text);
        else
            button.setToolTip(step.text);
        EXPECT_EQ(button.toolTip(), step.shown);
    }
}

// EnableUnless with a reason disables the button and adds the reason as a line after the own
// tooltip; with an empty reason it enables the button and removes that line.
TEST(ControlHintsTest, DisabledControlSaysWhyUntilItIsEnabled) {
    QPushButton button;
    button.setToolTip(u"Lädt eine Karte."_s);
    EnableUnless(&button, u"Nur für Profis."_s);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), u"Lädt eine Karte.\nNur für Profis."_s);
    EnableUnless(&button, u"Nur für Profis."_s);
    // A second call with the same reason still leaves a single reason line, not two.
    EXPECT_EQ(button.toolTip(), u"Lädt eine Karte.\nNur für Profis."_s);
    EnableUnless(&button, {});
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), u"Lädt eine Karte."_s);
    // SetDisabledReason fills the same line EnableUnless used, after the own tooltip.
    SetDisabledReason(&button, u"Gesperrt."_s);
    EXPECT_EQ(button.toolTip(), u"Lädt eine Karte.\nGesperrt."_s);
}

} // namespace
} // namespace brixo::test
